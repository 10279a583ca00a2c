#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

// Ends the program with one clear line and a non-zero status.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DeviceFacts {
  std::string platform = "Linux";  // or "Android", "iOS"
  std::string operatingSystem = "Linux";
  std::string model = "PC";
  bool english = false;  // the system's language
};

// All that the game learns from the machine or does to it. It is handed in at start-up, so that a run
// without a window is repeatable.
struct HostSetup {
  std::filesystem::path dataFolder;
  DeviceFacts device;
  bool debug = false;
  std::function<double()> localSeconds;  // the local wall clock, in seconds since 1970
  std::function<bool()> reachable;
  std::function<void(const std::string&)> openAddress;
  std::function<void(const std::string&)> messageBox;
};

namespace Host {

HostSetup& setup();

const std::filesystem::path& dataFolder();
// Holds content/ and assets/.
const std::filesystem::path& resourceFolder();
// Holds the clips that the build made.
const std::filesystem::path& soundFolder();

const DeviceFacts& device();
std::string appVersion();
// Whether the game was started with --debug.
bool debug();
bool reachable();
void openAddress(const std::string& address);
// A message box and a line on standard error.
void tellPlayer(const std::string& message);
// A line on standard error, for a fault that the game can play past.
void warn(const std::string& message);

}  // namespace Host
