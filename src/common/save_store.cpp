/*
 * Keeps typed values as text in one key-value file. Setters format a value and hand it to `set`;
 * getters look its text up through `find` and parse it; both reach the entries through `file`,
 * which loads them on demand. Changes stay in memory until `save`, and even that waits while a
 * hold is open.
 */
#include "common/save_store.h"

#include <fmt/core.h>

#include <fmt/format.h>
#include <stdexcept>

#include "platform/core/host.h"
#include "platform/io/key_value_file.h"
#include "platform/io/text.h"

namespace {

// A list is stored as the one member of an object.
constexpr std::string_view listMember = "target";

std::string_view checked(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
  return key;
}

// Parts after the second are ignored. Fewer than two, or one that is no number, give the zero
// vector and not the caller's fallback: "3,x" reads as 0,0.
Vec2 parseVector(std::string_view text) {
  const std::vector<std::string_view> parts = splitText(text, ',');
  if (parts.size() < 2) return {};
  const std::optional<float> x = parseFloat(parts[0]);
  const std::optional<float> y = parseFloat(parts[1]);
  return x && y ? Vec2{*x, *y} : Vec2{};
}

}  // namespace

SaveDataBase::SaveDataBase(std::string (*fileName)()) : fileName_(fileName) {}
SaveDataBase::~SaveDataBase() = default;

KeyValueFile& SaveDataBase::file() {
  if (!file_) file_ = std::make_unique<KeyValueFile>(Host::dataFolder() / fileName_());
  return *file_;
}

void SaveDataBase::reload() { file_.reset(); }
void SaveDataBase::clear() { file().entries.clear(); }
bool SaveDataBase::contains(std::string_view key) { return file().find(key) != nullptr; }
void SaveDataBase::remove(std::string_view key) { file().erase(checked(key)); }
const std::string* SaveDataBase::find(std::string_view key) { return file().find(checked(key)); }

// While saves are held this returns true although nothing has been written yet.
bool SaveDataBase::save() {
  saveOwed_ = holds_ > 0;
  return saveOwed_ || file().save();
}

// The count drops first, or `save` would only note itself again. With two nested holds and three
// saves, the first resume (2 to 1) does nothing and the second writes once.
void SaveDataBase::resumeSaves() {
  if (--holds_ == 0 && saveOwed_) save();
}

// These are copies, so a caller can remove entries while walking the list.
std::vector<std::string> SaveDataBase::keys() {
  std::vector<std::string> all;
  for (const auto& entry : file().entries) all.push_back(entry.first);
  return all;
}

void SaveDataBase::set(std::string_view key, std::string text) {
  file().entries.insert_or_assign(std::string(checked(key)), std::move(text));
}

// 0.004 is stored as "0.00" and reads back as 0.
void SaveDataBase::setFloat(std::string_view key, float value) { set(key, fmt::format("{:.2f}", value)); }

void SaveDataBase::setVector(std::string_view key, Vec2 value) {
  set(key, fmt::format("{:.7g},{:.7g}", value.x, value.y));
}

// The stored text has the form {"target":[...]}, and `getList` unwraps it by the same member name.
void SaveDataBase::setList(std::string_view key, Json list) {
  Json wrapper = Json::object();
  wrapper.set(listMember, std::move(list));
  set(key, wrapper.dump());
}

std::string SaveDataBase::getString(std::string_view key, std::string_view fallback) {
  const std::string* text = find(key);
  return text ? *text : std::string(fallback);
}

int SaveDataBase::getInt(std::string_view key, int fallback) {
  const std::string* text = find(key);
  return text ? parseInt(*text).value_or(0) : fallback;
}

float SaveDataBase::getFloat(std::string_view key, float fallback) {
  const std::string* text = find(key);
  return text ? parseFloat(*text).value_or(0.0f) : fallback;
}

bool SaveDataBase::getBool(std::string_view key, bool fallback) {
  const std::string* text = find(key);
  return text ? *text != "False" && *text != "false" : fallback;
}

Vec2 SaveDataBase::getVector(std::string_view key, Vec2 fallback) {
  const std::string* text = find(key);
  return text ? parseVector(*text) : fallback;
}

Json SaveDataBase::getJson(std::string_view key) {
  const std::string* text = find(key);
  return text ? Json::parse(*text).value_or(Json()) : Json();
}

Json SaveDataBase::getList(std::string_view key) { return getJson(key)[listMember]; }
