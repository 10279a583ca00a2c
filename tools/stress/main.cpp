// Tries to break the game, without a window.

#include <fmt/format.h>
#include <unistd.h>

#include "app/app.h"
#include "platform/io/content.h"
#include "platform/io/text.h"
#include "stress/kinds.h"

namespace {

constexpr const char* usage =
    "usage: vyr-stress KIND SIZE [--first TRIAL | --only TRIAL] [--jobs N]\n"
    "  monkey STEPS   random play, from the title and from saves; there must be a way back\n"
    "  kills COUNT    the process is killed; each file must hold its old state or its new\n"
    "  damage COUNT   damaged saves are loaded and played on\n"
    "  disk COUNT     games on a full and on a read-only disk\n"
    "  trips COUNT    round trips between two scenes of each episode; memory must stay level\n";

// Keys are the valid KIND words. `readPlan` refuses a word that is not here, so the `at` in `main`
// finds its entry.
const std::map<std::string_view, int (*)(const Plan&)> kinds{{"monkey", stressByMonkey},
                                                             {"kills", stressByKills},
                                                             {"damage", stressByDamage},
                                                             {"disk", stressByDisk},
                                                             {"trips", stressByTrips}};

// KIND and SIZE are followed by pairs of option and value, so an odd number of words is refused.
// "monkey 500 --only 7" gives size 500, first 7 and onlyOne true.
std::optional<Plan> readPlan(const std::vector<std::string_view>& words) {
  if (words.empty() || words.size() % 2 != 0 || !kinds.contains(words[0])) return std::nullopt;
  Plan plan{.size = parseInt(words[1]).value_or(0)};
  for (size_t i = 2; i < words.size(); i += 2) {
    plan.onlyOne |= words[i] == "--only";
    if (words[i] != "--first" && words[i] != "--only" && words[i] != "--jobs") return std::nullopt;
    (words[i] == "--jobs" ? plan.jobs : plan.first) = parseInt(words[i + 1]).value_or(-1);
  }
  // A SIZE that is no number has become 0 and an option's value -1, and both are refused here.
  // Trial 0 is allowed, zero jobs are not.
  return plan.size > 0 && plan.first >= 0 && plan.jobs > 0 ? std::optional(plan) : std::nullopt;
}

// Once here, and not again in each of the many launches.
void parseAllContent() {
  // The trials are forked from this process, so they start with a copy of what is loaded here. It
  // must therefore run before the kind does.
  for (const char* folder : {"content", "assets/clips"}) {
    for (const auto& file : fs::recursive_directory_iterator(Host::resourceFolder() / folder)) {
      if (file.path().extension() != ".yaml") continue;
      Content::load(file.path().lexically_relative(Host::resourceFolder()).string());
    }
  }
}

fs::path newWorkFolder() {
  // `mkdtemp` writes the chosen letters over the six X in place, so it needs a writable string,
  // and `name` then holds the real path.
  std::string name = fs::temp_directory_path() / "vyr-stress-XXXXXX";
  require(mkdtemp(name.data()), "cannot make " + name);
  return name;
}

}  // namespace

int main(int count, char** arguments) {
  auto plan = readPlan({arguments + 1, arguments + count});
  if (!plan) {
    std::fputs(usage, stderr);
    return 2;
  }
  return reportingFaults([&] {
    parseAllContent();
    plan->folder = newWorkFolder();
    const int failures = kinds.at(arguments[1])(*plan);
    // Throws if a trial failed, so the removal below is not reached and the data stays for a look.
    require(failures == 0,
            fmt::format("{} trials failed; their data is in {}", failures, plan->folder.string()));
    fs::remove_all(plan->folder);
    fmt::print("no trial failed\n");
    return 0;
  });
}
