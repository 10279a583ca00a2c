/*
 * Runs trials and launches as forked processes and turns the way they end into results.
 * `runTrials` keeps up to `jobs` trials going, and a trial starts launches of the game as children
 * of its own. A fault in a launch becomes its exit status or signal, which `launch` throws as an
 * error in the trial; that in turn ends the trial with a status that `runTrials` counts. The rest
 * are helpers for the trials: shared figures, and the files of a folder read and written as a
 * whole.
 */
#include "stress/trials.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "app/app.h"
#include "platform/io/files.h"

namespace {

constexpr unsigned hangSeconds = 120;

pid_t startProcess(const Action& body, void (*end)(int)) {
  // Text still in a buffer would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  require(child >= 0, "cannot start a process");
  // `end` does not return, so the child does not run on into the caller's code.
  if (child == 0) end(reportingFaults([&] { return body(), 0; }));
  return child;
}

// A trial's messages go to a file beside its folder, and are shown only if it fails.
fs::path logOf(const Trial& trial) { return trial.folder.string() + ".log"; }

// The raw status of `wait` is nonzero both after a signal and after a nonzero exit code.
bool conclude(const Trial& trial, int status) {
  if (status != 0) fmt::print("trial {} FAILED\n{}", trial.number, Files::read(logOf(trial)).value_or(""));
  if (status == 0) fs::remove_all(trial.folder);
  fs::remove(logOf(trial));
  return status == 0;
}

}  // namespace

int runTrials(const Plan& plan, int count, const std::function<void(const Trial&)>& run) {
  std::map<pid_t, Trial> running;
  const int end = plan.first + (plan.onlyOne ? 1 : count);
  int next = plan.first, failures = 0;
  while (next < end || !running.empty()) {
    // Fills the free places first, and waits for an end only when all are taken or no trial is
    // left.
    if (next < end && std::ssize(running) < plan.jobs) {
      const Trial trial{next, plan.folder / std::to_string(next)};
      const auto logged = [&] {
        require(std::freopen(logOf(trial).c_str(), "a", stderr), "cannot write the log");
        // Without a buffer, the messages written before a sudden death are in the log.
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        run(trial);
      };
      running.emplace(startProcess(logged, _exit), trial);
      ++next;
      continue;
    }
    int status = 0;
    // `wait` gives whichever child ended first, so trials may conclude out of order.
    if (const auto ended = running.extract(wait(&status))) failures += !conclude(ended.mapped(), status);
  }
  return failures;
}

pid_t startLaunch(const Action& play) {
  // By `exit`, at which the sanitizers look for leaks.
  return startProcess([&] { alarm(hangSeconds), play(); }, std::exit);
}

void launch(const Action& play) {
  int status = 0;
  waitpid(startLaunch(play), &status, 0);
  if (WIFSIGNALED(status)) {
    throw FatalError(WTERMSIG(status) == SIGALRM ? "the game hangs" : strsignal(WTERMSIG(status)));
  }
  require(status == 0, "the launch has failed");
}

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw FatalError(otherwise);
}

Figure& newFigure() {
  // Shared and anonymous, so after a fork parent and child count in the same memory, where a plain
  // variable would be copied.
  void* memory = mmap(nullptr, sizeof(Figure), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  require(memory != MAP_FAILED, "no shared memory");
  return *new (memory) Figure(0);
}

Contents contentsOf(const fs::path& folder) {
  Contents files;
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.is_regular_file()) files[file.path().filename()] = *Files::read(file);
  }
  return files;
}

// Replaces files of the same name and leaves others in the folder as they are.
void writeContents(const fs::path& folder, const Contents& files) {
  fs::create_directories(folder);
  for (const auto& [name, content] : files) std::ofstream(folder / name) << content;
}
