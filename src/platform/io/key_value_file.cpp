/*
 * Keeps a map of texts as a JSON object of two parallel lists, where a key and its value share an
 * index. Building the object reads the file through `load` and `decode`, and later changes touch
 * only `entries` until `save` encodes them all again. `save` and `copySavedTo` both write through
 * `writeOrTell`, which remembers across all instances which files are failing.
 */
#include "platform/io/key_value_file.h"

#include <algorithm>
#include <set>

#include "platform/core/host.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace {

namespace fs = std::filesystem;
using Entries = decltype(KeyValueFile::entries);

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isListOfTexts(const Json& json) {
  const auto isText = [](const Json& item) { return item.kind() == Json::Kind::String; };
  return json.kind() == Json::Kind::Array && std::ranges::all_of(json.items(), isText);
}

std::optional<Entries> decode(std::string_view text) {
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  const Json body = Json::parse(text).value_or(Json());
  // Each list must be an array of strings only. A single number among the values makes the whole
  // text count as damaged.
  if (!isListOfTexts(body["keys"]) || !isListOfTexts(body["values"])) return std::nullopt;
  const std::vector<Json>& keys = body["keys"].items();
  const std::vector<Json>& values = body["values"].items();
  Entries entries;
  // Lists of unequal length are cut to the shorter: three keys and two values give two entries. A
  // repeated key keeps its last value.
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    entries[keys[i].asString()] = values[i].asString();
  }
  return entries;
}

std::string encode(const Entries& entries) {
  Json keys = Json::array();
  Json values = Json::array();
  for (const auto& [key, value] : entries) {
    keys.push(toJson(key));
    values.push(toJson(value));
  }
  Json body = Json::object();
  body.set("keys", std::move(keys));
  body.set("values", std::move(values));
  return std::string(byteOrderMark) + body.dump() + "\n";
}

Entries load(const fs::path& file) {
  const std::optional<std::string> text = Files::read(file);
  if (!text) return {};
  if (std::optional<Entries> entries = decode(*text)) return std::move(*entries);
  // The damaged text leaves its path before the game goes on, so the next save can't overwrite it.
  const fs::path aside = Files::moveAside(file);
  Host::tellPlayer("The save file " + file.string() + " is damaged. It was moved to " + aside.string() +
                   ", and the game goes on without it.");
  return {};
}

// The game saves after nearly every change, so a file's trouble is told once, until it is over.
bool writeOrTell(const fs::path& file, std::string_view text) {
  static std::set<fs::path> inTrouble;
  const std::error_code error = Files::writeAtomically(file, text);
  if (!error) {
    inTrouble.erase(file);
  } else if (inTrouble.insert(file).second) {
    Host::tellPlayer("Could not save " + file.string() + ": " + error.message() +
                     ". The game will try again at its next save.");
  }
  return !error;
}

}  // namespace

// `entries` is declared before `path_` in the class, so `load(file)` runs before `file` is moved
// from. Reordering those members would break this.
KeyValueFile::KeyValueFile(fs::path file) : entries(load(file)), path_(std::move(file)) {}

bool KeyValueFile::readable(std::string_view text) { return decode(text).has_value(); }

const std::string* KeyValueFile::find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

void KeyValueFile::erase(std::string_view key) {
  if (const auto found = entries.find(key); found != entries.end()) entries.erase(found);
}

bool KeyValueFile::save() {
  lastSaveFailed_ = !writeOrTell(path_, encode(entries));
  return !lastSaveFailed_;
}

bool KeyValueFile::copySavedTo(const fs::path& copy) const {
  load(copy);  // moves a damaged one aside
  // Takes the text from disk, not from `entries`, so changes not yet saved stay out of the copy.
  return writeOrTell(copy, Files::read(path_).value_or(encode({})));
}
