#pragma once

#include <filesystem>
#include <string>

struct Outcome {
  int status;          // the exit status, or 128 + the signal
  std::string output;  // standard output and standard error
};

// Runs a shell command with the built programs on its path.
Outcome runCommand(const std::string& command);

// Whether this is the build with the sanitizers, where long runs are cut short.
#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
