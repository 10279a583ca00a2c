#pragma once

#include <sys/types.h>

// An X server of the test's own, which DISPLAY names while it runs.
class XServer {
 public:
  XServer(int width, int height);
  ~XServer();

  // False where Xvfb cannot be started.
  bool running() const { return running_; }

 private:
  pid_t pid_ = 0;
  bool running_ = false;
};
