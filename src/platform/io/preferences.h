#pragma once

#include <string>
#include <string_view>

// The small key-value settings store, in "preferences.json" of the data folder. Changes stay in
// memory until `save` or `saveIfChanged`.
namespace Preferences {

bool has(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string value);
void remove(std::string_view key);

// Removes every entry, from the file too.
void wipe();

bool save();
// For the app to call after its quit handlers.
void saveIfChanged();
// Forgets what is in memory; the next use reads the file again.
void reload();

}  // namespace Preferences
