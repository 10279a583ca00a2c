#include "support/programs.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/host.h"
#include "support/game.h"

using testing::HasSubstr;

namespace {

std::string drive(const std::string& commands, const std::string& folder = "data",
                  const std::string& options = "") {
  return fmt::format("printf '{}' | vyr-drive --data-dir {}/{} {}", commands, testDataFolder().string(),
                     folder, options);
}

}  // namespace

TEST(Programs, AnswerBadInputWithOneClearLine) {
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
  const std::string copy = testDataFolder() / "copy";
  ASSERT_EQ(runCommand(fmt::format("mkdir {0} && cp -r {1}/assets {1}/content $(which vyr-drive) {0}", copy,
                                   Host::resourceFolder().string()))
                .status,
            0);
  for (const auto& [damage, words] :
       {std::pair{"rm assets/art/title/rule.svg", "assets/art/title/rule.svg"},
        {"sed -i '3s/.*/  colour: red/' content/shell/cautions.yaml", "content/shell/cautions.yaml:3"}}) {
    const Outcome outcome =
        runCommand(fmt::format("cd {} && {} && ./vyr-drive --data-dir data </dev/null", copy, damage));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(words));
  }
}

TEST(Driver, ListsWhatIsVisible) {
  const Outcome outcome = runCommand(drive("until title\nwait 30\nlook", "data", "--locale en"));
  EXPECT_THAT(outcome.output, testing::StartsWith(R"({"scene":"title","step":)"));
  EXPECT_THAT(outcome.output, HasSubstr("VYR2 Release!!!"));
  EXPECT_THAT(
      outcome.output,
      HasSubstr(R"({"name":"StartBtn","text":"START","x":419,"y":316,"w":300,"h":80,"kind":"control"})"));
}

// The opening's slides leave the screen by a clip of the field, whose figures are posed when a picture is
// drawn.
TEST(Driver, ReportsTheSameWhetherOrNotAPictureWasTaken) {
  std::string play = "wait 900\ntap 569 356\nwait 120\n";
  for (int line = 0; line < 20; ++line) play += "tap 569 100\nwait 45\n";
  const std::string shot = fmt::format("shot {}/seen.png\n", testDataFolder().string());
  const Outcome drawn = runCommand(drive(play + shot + "look", "a", "--seed 7 --locale en"));
  const Outcome undrawn = runCommand(drive(play + "look", "b", "--seed 7 --locale en"));
  EXPECT_THAT(drawn.output, testing::Not(HasSubstr("light years")));
  EXPECT_EQ(undrawn.output, drawn.output);
}

TEST(Driver, GivesTheSameSavesForTheSameSeed) {
  const std::string play = "scene main_a2\nmonkey 3000\nscene Main_VYR2\nmonkey 3000";
  for (const char* folder : {"a", "b", "c"}) {
    ASSERT_EQ(runCommand(drive(play, folder, folder[0] == 'c' ? "--seed 6" : "--seed 5")).status, 0);
  }
  const std::string compare = "cd " + testDataFolder().string() + " && diff -rq a ";
  EXPECT_EQ(runCommand(compare + "b").status, 0);
  EXPECT_EQ(runCommand(compare + "c").status, 1);
}
