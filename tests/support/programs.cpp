/*
 * Runs a shell line with the test binary's own folder first on PATH, and reads its output to the
 * end before collecting the status.
 */
#include "support/programs.h"

#include <fmt/format.h>
#include <sys/wait.h>

Outcome runCommand(const std::string& command) {
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The braces let the redirection cover the whole command, even several joined by semicolons.
  FILE* pipe = popen(fmt::format("PATH='{}':$PATH; {{ {}; }} 2>&1", folder, command).c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output};
}
