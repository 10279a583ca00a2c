// The game's shared state is static, so each test runs in a process of its own. VYR_TEST_JOBS says how
// many run at once.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <array>
#include <chrono>
#include <map>

namespace {

constexpr unsigned timeLimitSeconds = 900;
using Clock = std::chrono::steady_clock;

struct Job {
  std::string name;
  int output;
  Clock::time_point began = Clock::now();
};

// Stops the run as soon as the filter has been applied, to learn which tests it chose.
class Chooser : public testing::EmptyTestEventListener {
 public:
  struct Chosen {
    std::vector<std::string> names;
  };

  void OnTestProgramStart(const testing::UnitTest& all) override {
    Chosen chosen;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *all.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run()) chosen.names.push_back(std::string(suite.name()) + "." + test.name());
      }
    }
    // A lone test goes on to run in this process. That ends the recursion, since each launched
    // copy is filtered down to one name. A filter that matches nothing throws too, with an empty
    // list.
    if (chosen.names.size() != 1) throw chosen;
  }
};

pid_t launch(const Job& job) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  // These duplicates stay open across execl, while the descriptor itself, made close-on-exec, does
  // not.
  dup2(job.output, STDOUT_FILENO);
  dup2(job.output, STDERR_FILENO);
  // The alarm outlives execl, so a test that hangs is ended by its signal, which the report then
  // shows.
  alarm(timeLimitSeconds);
  execl("/proc/self/exe", "vyr-tests", ("--gtest_filter=" + job.name).c_str(), nullptr);
  // Reached only if execl fails.
  _exit(127);
}

bool report(const Job& job, int status) {
  const std::chrono::duration<double> taken = Clock::now() - job.began;
  fmt::print("{} {} ({:.1f} s)\n", status == 0 ? "ok    " : "FAILED", job.name, taken.count());
  if (WIFSIGNALED(status)) fmt::print("  ended by signal {}\n", WTERMSIG(status));
  std::array<char, 4096> buffer;
  // The child wrote through the same open file description, so the shared offset stands at the end
  // of its output.
  lseek(job.output, 0, SEEK_SET);
  for (ssize_t count = 0; status != 0 && (count = read(job.output, buffer.data(), buffer.size())) > 0;) {
    std::fwrite(buffer.data(), 1, count, stdout);
  }
  close(job.output);
  return status == 0;
}

int runApart(const std::vector<std::string>& names) {
  const char* setting = std::getenv("VYR_TEST_JOBS");
  // Unset gives 2. Zero, a negative number or a text that is no number gives 1.
  const size_t atOnce = std::max(1, setting ? std::atoi(setting) : 2);
  std::map<pid_t, Job> running;
  size_t next = 0, passed = 0;
  while (next < names.size() || !running.empty()) {
    // Fills the free places before it waits: of 5 tests with 2 places, two start at once, and each
    // that ends lets the next one in.
    if (next < names.size() && running.size() < atOnce) {
      const Job job{names[next++], memfd_create("output", MFD_CLOEXEC)};
      running.emplace(launch(job), job);
      continue;
    }
    int status = 0;
    if (const auto ended = running.extract(wait(&status))) passed += report(ended.mapped(), status);
  }
  fmt::print("{} passed, {} failed\n", passed, names.size() - passed);
  // A run in which no test was chosen counts as failed.
  return passed == names.size() && passed > 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
  testing::InitGoogleMock(&count, arguments);
  // Else the framework would swallow what the chooser throws. A test's own exception still fails it.
  GTEST_FLAG_SET(catch_exceptions, false);
  testing::UnitTest::GetInstance()->listeners().Append(new Chooser);
  try {
    return RUN_ALL_TESTS();
  } catch (const Chooser::Chosen& chosen) {
    return runApart(chosen.names);
  } catch (const std::exception& fault) {
    // An exception that leaves a single test's body arrives here, as the framework no longer
    // catches it.
    fmt::print("uncaught: {}\n", fault.what());
    return 1;
  }
}
