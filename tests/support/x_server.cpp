#include "support/x_server.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// The desktop's message bus, which SDL loads, keeps one block for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

XServer::XServer(int width, int height) {
  int ends[2];
  if (pipe(ends) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  if ((pid_ = fork()) < 0) {
    close(ends[0]);
    close(ends[1]);
    return;
  }
  if (pid_ == 0) {
    close(ends[0]);
    execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  close(ends[1]);
  // Xvfb writes the display's number once it takes connections; one that cannot start writes nothing.
  std::string number;
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  close(ends[0]);
  running_ = !number.empty();
  if (!running_) return;
  setenv("DISPLAY", (":" + number).c_str(), 1);
  // Mesa draws on the caller's thread and keeps no cache thread: the leak check at exit stops every thread,
  // and with a rasterizer per core still running it has now and then crashed itself.
  setenv("LP_NUM_THREADS", "0", 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
