/*
 * Reads the command line, then opens a window and runs the app until `runFrame` returns false. The
 * game runs inside `reportingFaults`, so an exception in it becomes a status of 1, while an
 * unknown option gives 2.
 */
#include <fmt/format.h>
#include <random>
#include <span>

#include "app/app.h"
#include "platform/engine.h"
#include "platform/sdl/window.h"

namespace {

constexpr const char* product = "VYR";
constexpr const char* usage =
    "usage: vyr [--debug] [--help] [--version]\n"
    "  --debug    show the developer panels\n";

int play(bool debug) {
  Window window(product);
  HostSetup host = window.machine("", product);
  host.debug = debug;
  bootApp(std::move(host), std::random_device()());
  while (window.runFrame()) {
  }
  Engine::quit();
  Engine::shutDown();
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  bool debug = false;
  // Taken from left to right: `--version --debug` prints the version without looking at the second
  // option.
  for (const std::string_view option : std::span(arguments + 1, count - 1)) {
    if (option == "--debug") {
      debug = true;
    } else if (option == "--version") {
      fmt::print("{} {}\n", product, Host::appVersion());
      return 0;
    } else {
      std::fputs(usage, option == "--help" ? stdout : stderr);
      return option == "--help" ? 0 : 2;
    }
  }
  return reportingFaults([&] { return play(debug); });
}
