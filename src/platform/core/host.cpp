/*
 * Gives the rest of the program its folders and its access to the machine, through one `HostSetup`
 * that start-up code can fill in by way of `setup`. Functions left unset there are skipped or get
 * a default answer.
 */
#include "platform/core/host.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

fs::path programFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path findResources() {
  // The root has no relative part, so the climb ends before trying it. If the link cannot be read
  // the path is empty and the loop never runs.
  for (fs::path folder = programFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "content") && fs::is_directory(folder / "assets")) return folder;
  }
  throw FatalError("no content/ and assets/ folders in or above " + programFolder().string());
}

}  // namespace

namespace Host {

HostSetup& setup() {
  static HostSetup current;
  return current;
}

const fs::path& dataFolder() { return setup().dataFolder; }

const fs::path& resourceFolder() {
  // Searched for once and kept. If the search throws, nothing is kept and the next call searches
  // again.
  static const fs::path folder = findResources();
  return folder;
}

const fs::path& soundFolder() {
  static const fs::path folder = programFolder() / "audio";
  return folder;
}

const DeviceFacts& device() { return setup().device; }
std::string appVersion() { return "2.0.0"; }
bool debug() { return setup().debug; }
// With no function to ask, the answer is yes.
bool reachable() { return !setup().reachable || setup().reachable(); }

void openAddress(const std::string& address) {
  if (setup().openAddress) setup().openAddress(address);
}

void tellPlayer(const std::string& message) {
  warn(message);
  if (setup().messageBox) setup().messageBox(message);
}

void warn(const std::string& message) { std::fprintf(stderr, "vyr: %s\n", message.c_str()); }

}  // namespace Host
