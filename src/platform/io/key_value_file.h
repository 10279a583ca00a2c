#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A dictionary of texts, held in memory and kept in one file:
//   {"keys":["a","b"],"values":["1","True"]}
// It deals with a damaged file and a failed write itself, by telling the player.
class KeyValueFile {
 public:
  // Reads the file at once. A missing one is empty; a damaged one is moved aside.
  explicit KeyValueFile(std::filesystem::path file);
  // False for a text that it would take as damaged.
  static bool readable(std::string_view text);

  std::map<std::string, std::string, std::less<>> entries;

  const std::filesystem::path& path() const { return path_; }
  // Null if the key is missing.
  const std::string* find(std::string_view key) const;
  void erase(std::string_view key);

  // On failure the old file stays whole and memory keeps its values.
  bool save();
  bool lastSaveFailed() const { return lastSaveFailed_; }

  // Copies what was last saved (an empty dictionary if nothing was) over another file.
  bool copySavedTo(const std::filesystem::path& copy) const;

 private:
  std::filesystem::path path_;
  bool lastSaveFailed_ = false;
};
