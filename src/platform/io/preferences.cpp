/*
 * Holds one key-value file for the whole process, opened at first use, with numbers kept as text.
 * Number getters parse what `getString` finds, and number setters end in `setString`, which raises
 * `changed` for `saveIfChanged`.
 */
#include "platform/io/preferences.h"

#include <optional>

#include "platform/core/host.h"
#include "platform/io/key_value_file.h"
#include "platform/io/text.h"

namespace Preferences {
namespace {

std::optional<KeyValueFile> loaded;
bool changed = false;

KeyValueFile& file() {
  if (!loaded) loaded.emplace(Host::dataFolder() / "preferences.json");
  return *loaded;
}

}  // namespace

bool has(std::string_view key) { return file().find(key) != nullptr; }

// A missing key reads as an empty text, which does not parse, so the fallback serves for a missing
// key and for one holding "abc".
int getInt(std::string_view key, int fallback) { return parseInt(getString(key)).value_or(fallback); }

float getFloat(std::string_view key, float fallback) { return parseFloat(getString(key)).value_or(fallback); }

std::string getString(std::string_view key, std::string_view fallback) {
  const std::string* text = file().find(key);
  return text ? *text : std::string(fallback);
}

void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
void setFloat(std::string_view key, float value) { setString(key, shortestText(value)); }

void setString(std::string_view key, std::string value) {
  file().entries[std::string(key)] = std::move(value);
  changed = true;
}

void remove(std::string_view key) {
  file().erase(key);
  changed = true;
}

void wipe() {
  file().entries.clear();
  save();
}

bool save() {
  // After a failed write the flag stays up, so a later `saveIfChanged` tries again.
  changed = !file().save();
  return !changed;
}

void saveIfChanged() {
  if (changed) save();
}

void reload() {
  loaded.reset();
  changed = false;
}

}  // namespace Preferences
