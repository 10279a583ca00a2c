#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What is known of a built clip without decoding it.
struct AudioClip {
  std::filesystem::path file;
  // Its length, rounded up.
  int64_t steps = 0;
  // False for a piece with an ending, which plays once even on a looping source.
  bool loops = false;

  // Reads the file's header on first use. Throws FatalError if there is no such clip.
  static const AudioClip& named(const std::string& name);
};
