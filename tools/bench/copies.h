#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <new>

// Runs `work` in `count` copies of this process, one after another, so that whatever a copy draws, loads or
// keeps goes with it. Each copy writes into one result in shared memory, which is returned.
template <typename Result, typename Work>
Result inCopies(int count, const Work& work) {
  void* shared = mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Result& inShared = *new (shared) Result;
  for (int copy = 0; copy < count; ++copy) {
    if (fork() == 0) {
      work(inShared);
      _exit(0);
    }
    wait(nullptr);
  }
  const Result result = inShared;
  munmap(shared, sizeof(Result));
  return result;
}
