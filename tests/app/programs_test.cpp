/*
 * Runs the built programs through the shell and judges them by exit status and output. The first
 * tests cover wrong arguments, impossible commands and damaged assets. The driver's tests then
 * compare its report with a game running inside the test, and compare whole runs with each other.
 * Those runs use fixed seeds and separate data folders, so that what one saves cannot change
 * another.
 */
#include "support/programs.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/host.h"
#include "platform/io/json.h"
#include "support/game.h"

using testing::HasSubstr;

namespace {

// The commands pass through a quoted shell word and then `printf`, so they must hold no single
// quote, and a percent sign or backslash would be interpreted. The pipe's exit status is that of
// `vyr-drive`, its last program.
std::string drive(const std::string& commands, const std::string& folder = "data",
                  const std::string& options = "") {
  return fmt::format("printf '{}' | vyr-drive --data-dir {}/{} {}", commands, testDataFolder().string(),
                     folder, options);
}

}  // namespace

TEST(Programs, AnswerBadInputWithOneClearLine) {
  // Command, exit status, and words that the output must hold. A wrong argument to a program ends
  // with 2, and a failure during the run with 1.
  const std::vector<std::tuple<std::string, int, std::string>> cases{
      {"vyr --version", 0, "VYR 2."},
      {"vyr --help", 0, "usage: vyr"},
      {"vyr --fly", 2, "usage: vyr"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER vyr", 1, "no display"},
      {"vyr-drive --size 3", 2, "usage: vyr-drive"},
      {drive("until title 10"), 1, "\"title\" has not come"},
      {drive("tap StartBtn"), 1, "no control \"StartBtn\""},
      {drive("scene attic"), 1, "no scene \"attic\""},
      {drive("jump"), 1, "cannot understand"}};
  for (const auto& [command, status, words] : cases) {
    const Outcome outcome = runCommand(command);
    EXPECT_EQ(outcome.status, status) << command;
    EXPECT_THAT(outcome.output, HasSubstr(words)) << command;
  }
}

TEST(Programs, NameTheFileOfADamagedAsset) {
  // The program is copied along with its assets, so the damage below never touches the real ones.
  const std::string copy = testDataFolder() / "copy";
  ASSERT_EQ(runCommand(fmt::format("mkdir {0} && cp -r {1}/assets {1}/content $(which vyr-drive) {0}", copy,
                                   Host::resourceFolder().string()))
                .status,
            0);
  // Both cases use the same copy. The picture removed by the first is still gone when the second
  // runs, yet the second must name its own file and line.
  for (const auto& [damage, words] :
       {std::pair{"rm assets/art/title/rule.svg", "assets/art/title/rule.svg"},
        {"sed -i '3s/.*/  colour: red/' content/shell/cautions.yaml", "content/shell/cautions.yaml:3"}}) {
    // With empty input there is no command to run, so the damage has to be noticed without one.
    const Outcome outcome =
        runCommand(fmt::format("cd {} && {} && ./vyr-drive --data-dir data </dev/null", copy, damage));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(words));
  }
}

// What the app itself shows of one entry of look: a widget of the title, and an arrow of the field.
TEST(Driver, ListsWhatIsVisibleWhereTheAppShowsIt) {
  Game game({.english = true});
  // The title comes by itself; a field's scene is loaded.
  const struct {
    const char *scene, *list, *key, *value;
  } cases[] = {{"title", "controls", "name", "StartBtn"}, {"main_a2", "tapPoints", "kind", "road"}};
  for (const auto& [scene, list, key, value] : cases) {
    const bool title = std::string_view(scene) == "title";
    // For the title this gives `until title`, `wait 60` and `look`, each on its own line.
    const std::string commands = fmt::format("{} {}\nwait 60\nlook", title ? "until" : "scene", scene);
    const Outcome outcome = runCommand(drive(commands, "data", "--locale en"));
    // The report is the first line. Without a line break `find` gives `npos`, and the whole output
    // is parsed.
    const std::optional<Json> seen = Json::parse(outcome.output.substr(0, outcome.output.find('\n')));
    ASSERT_TRUE(seen) << "look printed no JSON line: " << outcome.output;
    const std::vector<Json>& entries = (*seen)[list].items();
    const auto listed =
        std::ranges::find(entries, value, [&](const Json& entry) { return entry[key].asString(); });
    ASSERT_NE(listed, entries.end()) << "look lists no " << key << " " << value << " in " << list << ": "
                                     << outcome.output;

    // The game in this process takes the same path and the same 60 steps, so both should show the
    // same picture.
    title ? game.until(scene) : game.loadScene(scene);
    game.wait(60);
    const Sight sight = game.look();
    EXPECT_EQ((*seen)["scene"].asString(), Scene::name());
    const std::vector<VisibleControl>& shown =
        std::string_view(list) == "controls" ? sight.controls : sight.tapPoints;
    const auto same = std::ranges::find(shown, (*listed)["name"].asString(), &VisibleControl::name);
    ASSERT_NE(same, shown.end()) << (*listed)["name"].asString() << " is not shown";
    // The report holds whole numbers and the game's boxes hold floats, so the latter are rounded
    // before comparing.
    const auto whole = [](float value) { return std::lround(value); };
    EXPECT_EQ(
        std::tuple((*listed)["text"].asString(), (*listed)["kind"].asString(), (*listed)["x"].asInteger(),
                   (*listed)["y"].asInteger(), (*listed)["w"].asInteger(), (*listed)["h"].asInteger()),
        std::tuple(same->text, same->kind, whole(same->box.x), whole(same->box.y), whole(same->box.w),
                   whole(same->box.h)))
        << value;
  }
}

// The opening's slides leave the screen by a clip of the field, whose figures are posed when a picture is
// drawn.
TEST(Driver, ReportsTheSameWhetherOrNotAPictureWasTaken) {
  // 900 + 120 + 20 × 45 = 1920 steps in all, with taps between them to get through the slides.
  std::string play = "wait 900\ntap 569 356\nwait 120\n";
  for (int line = 0; line < 20; ++line) play += "tap 569 100\nwait 45\n";
  const std::string shot = fmt::format("shot {}/seen.png\n", testDataFolder().string());
  const Outcome drawn = runCommand(drive(play + shot + "look", "a", "--seed 7 --locale en"));
  const Outcome undrawn = runCommand(drive(play + "look", "b", "--seed 7 --locale en"));
  // Two runs that both still showed the slides would be equal too, so this makes sure that the
  // slides have gone.
  EXPECT_THAT(drawn.output, testing::Not(HasSubstr("light years")));
  EXPECT_EQ(undrawn.output, drawn.output);
}

TEST(Driver, GivesTheSameSavesForTheSameSeed) {
  const std::string play = "scene main_a2\nmonkey 3000\nscene Main_VYR2\nmonkey 3000";
  // Folders a and b get seed 5, and c gets seed 6.
  for (const char* folder : {"a", "b", "c"}) {
    ASSERT_EQ(runCommand(drive(play, folder, folder[0] == 'c' ? "--seed 6" : "--seed 5")).status, 0);
  }
  const std::string compare = "cd " + testDataFolder().string() + " && diff -rq a ";
  EXPECT_EQ(runCommand(compare + "b").status, 0);
  // A different seed must give different saves, or the equality above would prove little. `diff`
  // answers 1 for a difference and 2 for trouble, so a missing folder does not pass.
  EXPECT_EQ(runCommand(compare + "c").status, 1);
}
