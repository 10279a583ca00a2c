/*
 * Changes the world in a launch of its own, notes it in a file, reloads in one of four ways and
 * compares what came back. worldNow() takes the facts, writeWorld() and readWorld() carry them
 * over, and expectSame() judges them. Closing and killing are checked by a second launch in the
 * test's own process, a continue and a start from the title inside the first. The note has to be
 * written before the reload.
 */
#include <fmt/format.h>
#include <fmt/ostream.h>

#include <fstream>

#include "support/vyr1_game.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/vitals.h"

// Whatever brings the game back, the world is the one that the player left.
namespace VYR1 {
namespace {

// The facts that a reload must keep.
struct World {
  std::string scene;
  float x = 0;
  std::string buggyScene;
  float buggyX = 0;
  int weapon = 0;
};

std::ostream& operator<<(std::ostream& out, const World& world) {
  return out << fmt::format("{} at {:.2f}, the buggy in {} at {:.2f}, weapon {}", world.scene, world.x,
                            world.buggyScene, world.buggyX, world.weapon);
}

World worldNow() {
  // A buggy that is active here stands in the current scene; otherwise its scene comes from the
  // save, or is "main_b5" where none is stored. Its x is taken from the car in both cases.
  const bool buggyHere = Vyr1Game::car().object().active();
  return {Scene::name(), Vyr1Game::x(),
          buggyHere ? Scene::name() : SaveData::GetString(keyOf(KEY::initBuggyScene), "main_b5"),
          Vyr1Game::car().pos.x, static_cast<int>(weaponbtn::mode)};
}

// Which dry land, or water, a place in a scene with a lake lies on.
std::string sideOf(const std::string& scene, float x) {
  // The scene has to be one that findArea() knows, as the result is used unchecked. A place
  // exactly on either shore line counts as water.
  const auto& lake = findArea(scene)->lake;
  if (!lake) return "land";
  return x > lake->right ? "near shore" : x < lake->left ? "far shore" : "water";
}

void expectSame(const World& before, const World& after) {
  SCOPED_TRACE(fmt::format("before: {}", fmt::streamed(before)));
  EXPECT_EQ(after.scene, before.scene);
  EXPECT_NEAR(after.x, before.x, 0.25f);
  // A shift of 0.2 passes the check on x and could still move him from the shore into the water,
  // so the side is compared too.
  EXPECT_EQ(sideOf(after.scene, after.x), sideOf(before.scene, before.x));
  EXPECT_EQ(after.buggyScene, before.buggyScene);
  EXPECT_NEAR(after.buggyX, before.buggyX, 0.25f);
  EXPECT_EQ(after.weapon, before.weapon);
  if (after.buggyScene == after.scene) {
    EXPECT_EQ(sideOf(after.scene, after.buggyX), sideOf(after.scene, after.x)) << "the buggy is out of reach";
  }
}

// The first launch hands the world it left to the test through a file.
std::filesystem::path worldFile() { return testDataFolder() / "world-before.txt"; }

// The scene names are read back word by word, so they must be neither empty nor contain a space.
// The unnamed stream closes at the end of the statement, which completes the file before any
// reload.
void writeWorld(const World& world) {
  std::ofstream(worldFile()) << world.scene << ' ' << world.x << ' ' << world.buggyScene << ' '
                             << world.buggyX << ' ' << world.weapon;
}

// Reads in the order that writeWorld() wrote. Without a file the defaults stay: an empty scene and
// zeros.
World readWorld() {
  World world;
  std::ifstream(worldFile()) >> world.scene >> world.x >> world.buggyScene >> world.buggyX >> world.weapon;
  return world;
}

void dieAndContinue(Vyr1Game& game) {
  HP::DM(HP::hp);
  game.tapWhenShown("CON");
  game.tapWhenShown("conok");
  game.settle();
}

void getOut(Vyr1Game& game) {
  game.tapWhenShown("getoffbtn");
  game.wait(2);
  // A failed ASSERT leaves this helper alone; its caller plays on with the failure recorded.
  ASSERT_FALSE(playerRides());
}

void acrossTheLake(Vyr1Game& game) {
  game.rideIn("main_c3", 38);
  game.clearCreatures();
  game.goTo("main_c2");
  game.clearCreatures();
}

struct Change {
  const char* name;
  std::function<void(Vyr1Game&)> play;
};

const Change changes[] = {
    {"DrivenAcrossAreas", acrossTheLake},
    {"ParkedOverTheLake",
     [](Vyr1Game& game) {
       acrossTheLake(game);
       game.walkTo(36);
       getOut(game);
     }},
    {"TowedToHisShore",
     [](Vyr1Game& game) {
       // The buggy is stored at 36 while he stands at -10, with the lake between them, so the
       // scene has to open with it brought over to his side.
       SaveData::SetString(keyOf(KEY::initBuggyScene), "main_c2");
       SaveData::SetVector2(keyOf(KEY::initBuggyPos), {36, -2.3f});
       game.standIn("main_c2", -10);
     }},
    {"DeathRiding",
     [](Vyr1Game& game) {
       game.rideIn("main_b1", 3);
       game.clearCreatures();
       game.walkTo(20);
       dieAndContinue(game);
     }},
    {"DeathOnFoot",
     [](Vyr1Game& game) {
       game.standIn("main_b1", 20);
       game.clearCreatures();
       dieAndContinue(game);
     }},
    {"DeathInWater",
     [](Vyr1Game& game) {
       game.rideIn("main_c2", 36);
       game.walkTo(15);
       dieAndContinue(game);
     }},
    {"GunInHand",
     [](Vyr1Game& game) {
       game.standIn("main_b1", 20);
       game.clearCreatures();
       Inventory::itemupdate(ItemId::Gun, Inventory::Change::Add);
       weaponbtn::weapon1();
       ASSERT_EQ(weaponbtn::mode, weaponbtn::Weapon::Gun);
     }},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// caseName() uses these values as indices, so a new entry needs its name at the same place there.
enum class Reload { Close, Kill, ContinueAfterADeath, StartFromTheTitle };

void continueAfterADeath(Vyr1Game& game) {
  game.clearCreatures();
  dieAndContinue(game);
}

void startFromTheTitle(Vyr1Game& game) {
  // Copied before the title replaces the current scene, as it is the scene to wait for after the
  // start.
  const std::string scene = Scene::name();
  for (const char* button : {"menubtn", "act3", "GameEndButton", "GameEndYesButton"})
    game.tapWhenShown(button);
  game.until("title");
  game.tapWhenShown("StartBtn");
  game.until(scene);
  game.settle();
}

class Vyr1Reload : public testing::TestWithParam<std::tuple<Change, Reload>> {};

TEST_P(Vyr1Reload, GivesBackTheWorldHeLeft) {
  const auto& [change, reload] = GetParam();
  inOwnProcess([&] {
    Vyr1Game game;
    change.play(game);
    game.wait(10);
    writeWorld(worldNow());
    // Kill matches none of these branches: the launch ends without quit(), so the next one has to
    // live on what was saved during play.
    if (reload == Reload::Close) game.quit();
    if (reload == Reload::ContinueAfterADeath) continueAfterADeath(game);
    if (reload == Reload::StartFromTheTitle) startFromTheTitle(game);
    if (reload == Reload::ContinueAfterADeath || reload == Reload::StartFromTheTitle)
      expectSame(readWorld(), worldNow());
  });
  if (reload != Reload::Close && reload != Reload::Kill) return;
  Vyr1Game game;
  game.resume();
  expectSame(readWorld(), worldNow());
}

// DeathRiding with Reload::Kill, whose value is 1, becomes "DeathRiding_Kill".
std::string caseName(const testing::TestParamInfo<std::tuple<Change, Reload>>& info) {
  constexpr const char* reloads[] = {"Close", "Kill", "Continue", "Start"};
  return fmt::format("{}_{}", std::get<0>(info.param).name,
                     reloads[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(, Vyr1Reload,
                         testing::Combine(testing::ValuesIn(changes),
                                          testing::Values(Reload::Close, Reload::Kill,
                                                          Reload::ContinueAfterADeath,
                                                          Reload::StartFromTheTitle)),
                         caseName);

// The far shore holds him until he drives back: the buggy that he got out of there is where he can reach it.
TEST(Vyr1Lake, AKillAfterCrossingItLeavesHimBesideTheBuggy) {
  inOwnProcess([] {
    Vyr1Game game;
    acrossTheLake(game);
    game.walkTo(36);
    getOut(game);
  });
  Vyr1Game game;
  game.resume();
  // With water between them the walk would stop at the shore, out of reach of the buggy.
  game.walkTo(game.car().pos.x);
  game.tapWhenShown("ridebtn");
  EXPECT_TRUE(playerRides());
}

}  // namespace
}  // namespace VYR1
