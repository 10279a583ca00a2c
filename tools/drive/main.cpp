// Runs the real app without a window, by one command a line from standard input.

#include <fmt/format.h>
#include <iostream>
#include <span>

#include "app/app.h"
#include "app/harness.h"
#include "platform/core/clock.h"
#include "platform/io/json.h"
#include "platform/io/text.h"
#include "platform/scene/scene.h"

namespace {

constexpr const char* usage =
    "usage: vyr-drive --data-dir DIR [--seed N] [--locale en|ja] [--size WxH] [--elapsed SECONDS] [--debug]\n"
    "commands: wait STEPS | until SCENE [MAX_STEPS] | tap X Y | tap NAME | press X Y | move X Y | release\n"
    "          monkey STEPS | scene NAME | look | shot FILE.png";

// `kind` is "control" for a widget, else the tag of a point of the field, such as an exit's arrow.
struct SeenControl {
  std::string name, text;
  int x, y, w, h;
  std::string kind;
  JSON_FIELDS(name, text, x, y, w, h, kind);
};

// What the look command prints, as JSON.
struct Seen {
  std::string scene;
  int step;
  std::vector<std::string> texts;
  std::vector<SeenControl> controls, tapPoints;
  JSON_FIELDS(scene, step, texts, controls, tapPoints);
};

// Takes zero and up. Anything else throws, which ends the whole run rather than skipping the
// command.
int count(std::string_view word) {
  const auto value = parseInt(word);
  if (!value || *value < 0) throw FatalError(fmt::format("\"{}\" is not a count", word));
  return *value;
}

// Gives nothing for an unknown option, a locale or size of the wrong form, or a missing data
// folder, and main then prints the usage. A bad number throws from count instead.
std::optional<HarnessOptions> readOptions(std::span<char*> arguments) {
  HarnessOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Every option but --debug uses up the argument after it, and this moves the index past it. An
    // option that comes last gets an empty value.
    const std::string_view value = option != "--debug" && i + 1 < arguments.size() ? arguments[++i] : "";
    // Only --size uses this: 1280x720 gives the sides 1280 and 720.
    const auto sides = splitText(value, 'x');
    if (option == "--debug") {
      options.debug = true;
    } else if (option == "--data-dir") {
      options.dataFolder = value;
    } else if (option == "--seed") {
      options.seed = count(value);
    } else if (option == "--elapsed") {
      options.elapsed = count(value);
    } else if (option == "--locale" && (value == "en" || value == "ja")) {
      options.english = value == "en";
    } else if (option == "--size" && sides.size() == 2) {
      options.width = count(sides[0]);
      options.height = count(sides[1]);
    } else {
      return std::nullopt;
    }
  }
  // The data folder is the one option that must be given.
  return options.dataFolder.empty() ? std::nullopt : std::optional(options);
}

void printSight(const Harness& game) {
  const Sight sight = game.look();
  Seen seen{Scene::name(), static_cast<int>(Time::step()), sight.texts, {}, {}};
  // Rounds to the nearest whole number, where a bare cast would cut off the fraction: 12.7 becomes
  // 13, not 12.
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const auto add = [&](const std::vector<VisibleControl>& from, std::vector<SeenControl>& to) {
    for (const VisibleControl& c : from)
      to.push_back({c.name, c.text, whole(c.box.x), whole(c.box.y), whole(c.box.w), whole(c.box.h), c.kind});
  };
  add(sight.controls, seen.controls);
  add(sight.tapPoints, seen.tapPoints);
  // The flush matters when another program drives this one through a pipe: it can read the answer
  // before it sends its next command.
  std::cout << toJson(seen).dump() << std::endl;
}

void run(Harness& game, std::string_view line) {
  // Without a space, find gives npos and the whole line is the command, which leaves the rest
  // empty.
  const std::string_view command = line.substr(0, line.find(' '));
  // The rest is kept whole beside its words, since a name may hold spaces: "tap Start Button"
  // looks for one control called "Start Button".
  const std::string rest(trimmed(line.substr(command.size())));
  const auto words = splitText(rest, ' ');
  // Two words that both read as numbers make a point, so "tap 100 200" taps the screen, while "tap
  // Slot 2" taps a control by name.
  const bool isPoint = words.size() == 2 && parseFloat(words[0]) && parseFloat(words[1]);
  const Vec2 point = isPoint ? Vec2{*parseFloat(words[0]), *parseFloat(words[1])} : Vec2{};

  if (command == "wait") return game.wait(count(rest));
  if (command == "until" && words.size() == 1) return game.until(rest);
  if (command == "until" && words.size() == 2) return game.until(std::string(words[0]), count(words[1]));
  if (command == "tap") return isPoint ? game.tap(point) : game.tap(rest);
  if (command == "press" && isPoint) return game.press(point);
  if (command == "move" && isPoint) return game.move(point);
  // This and look are compared as whole lines, so with further words they fall through to the
  // error.
  if (line == "release") return game.release();
  if (command == "monkey") return game.monkey(count(rest));
  if (command == "scene") return game.loadScene(rest);
  if (line == "look") return printSight(game);
  if (command == "shot" && !rest.empty()) return game.shot(rest);
  // A known command with unfitting arguments ends here too, such as press with a single number.
  throw FatalError(fmt::format("cannot understand \"{}\"", line));
}

}  // namespace

int main(int argumentCount, char** arguments) {
  return reportingFaults([&] {
    const auto options = readOptions({arguments + 1, static_cast<size_t>(argumentCount - 1)});
    if (!options) {
      std::cerr << usage << '\n';
      return 2;
    }
    Harness game(*options);
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines are skipped. A command that throws leaves the loop, so the lines after it are
      // not run.
      if (!trimmed(line).empty()) run(game, trimmed(line));
    }
    // Reached once the input ends, so closing standard input is how a driver finishes a run.
    game.quit();
    return 0;
  });
}
