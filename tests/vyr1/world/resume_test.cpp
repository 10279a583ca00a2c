/*
 * Checks what a new launch makes of the state that an earlier one left. In most tests
 * playAndQuit() plays and closes the window in a process of its own, and a second Vyr1Game then
 * loads the save and is compared with fixed values. Two tests write the save by hand instead,
 * which has to be done before the scene is opened.
 */
#include "platform/render/camera.h"
#include "support/vyr1_game.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

// One launch that plays and then closes the window.
void playAndQuit(const std::function<void(Vyr1Game&)>& play) {
  inOwnProcess([&] {
    Vyr1Game game;
    play(game);
    game.quit();
  });
}

bool playerInView() { return Camera::main()->view().contains(move::instance->pos); }

TEST(Vyr1Resume, OnFoot) {
  playAndQuit([](Vyr1Game& game) {
    game.standIn("main_a1", 22);
    game.walkTo(10);
    HP::hp = 70;
    battery::Battery = 50;
  });
  Vyr1Game game;
  game.resume();
  EXPECT_EQ(Scene::name(), "main_a1");
  EXPECT_NEAR(game.x(), 10, 0.2f);
  EXPECT_EQ(game.player().muki, Facing::Left);
  EXPECT_TRUE(playerInView());
  EXPECT_EQ(HP::hp, 70);
  // The battery loses one a second in "main_a1", as survival_test.cpp has it, so one of the 50 is
  // gone by here. More waiting time before this line could cost more.
  EXPECT_EQ(battery::Battery, 49);
  EXPECT_TRUE((*map::sel)[67][65]) << "a cell passed in the last launch";
}

TEST(Vyr1Resume, RidingResumesOnFootBesideTheBuggyWithItsPinOnThatCell) {
  playAndQuit([](Vyr1Game& game) {
    game.rideIn("main_b1", 3);
    game.walkTo(33);
  });
  Vyr1Game game;
  game.resume();
  EXPECT_EQ(move::movemode, MoveMode::Free);
  EXPECT_NEAR(game.x(), 33, 0.4f);
  EXPECT_NEAR(game.player().pos.y, -3, 0.01f);
  EXPECT_TRUE(game.control("ridebtn"));
  // The range ends at 0.995, so a full battery, 1, fails: the drive from 3 to 33 must have cost
  // something.
  EXPECT_NEAR(buggy::buggybattery, 0.98f, 0.015f);
  // Ends the test before pin[0] is read from an empty list.
  ASSERT_EQ(mappop::pin.size(), 1u);
  EXPECT_EQ(mappop::pin[0]->position().xy(), map::placeOf({69, 60}));
}

class Vyr1ResumeInLake : public testing::TestWithParam<std::pair<const char*, float>> {};

TEST_P(Vyr1ResumeInLake, PutsPlayerAndBuggyOnTheNearShore) {
  const auto [scene, shore] = GetParam();
  playAndQuit([scene = scene](Vyr1Game& game) {
    game.rideIn(scene, 36);
    game.walkTo(15);
  });
  Vyr1Game game;
  game.resume();
  EXPECT_NEAR(game.x(), shore, 0.005f);
  EXPECT_EQ(game.car().pos.x, 34);
  EXPECT_TRUE(game.waitFor(playerInView, 60));
}

INSTANTIATE_TEST_SUITE_P(, Vyr1ResumeInLake,
                         testing::Values(std::pair("main_c2", 31.96f), std::pair("main_d6", 31.64f)));

TEST(Vyr1Resume, AGameSavedOnFootInALakeComesBackOnItsNearShore) {
  Vyr1Game game;
  SaveData::SetString(keyOf(KEY::initBuggyScene), "main_c2");
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), {15, -2.3f});
  game.standIn("main_c2", 15);
  EXPECT_NEAR(game.x(), 31.96f, 0.005f);
  // The save is put right along with the player; otherwise it would still hold a place in the
  // water.
  EXPECT_NEAR(SaveData::GetVector2(keyOf(KEY::initPos)).x, 31.96f, 0.005f);
  EXPECT_EQ(game.car().pos.x, 34);
}

TEST(Vyr1Resume, InTheJumpResumesOnTheCliff) {
  playAndQuit([](Vyr1Game& game) {
    game.standIn("main_b7", 2);
    game.tap(game.onScreen({8, 4.46f}));
    ASSERT_TRUE(
        game.waitFor([&] { return move::movemode == MoveMode::Jumping && game.player().pos.y < 2; }, 200));
  });
  Vyr1Game game;
  game.resume();
  // He quit in the air below 2, yet comes back at the cliff's height, 4.46, on the side he came
  // from: 4.5 lies between his start at 2 and the tap at 8.
  EXPECT_EQ(game.player().pos, (Vec2{4.5f, 4.46f}));
  EXPECT_TRUE(playerInView());
}

TEST(Vyr1Resume, OnTheGameOverScreenComesBackDeadAndCountsTheDeathOnce) {
  playAndQuit([](Vyr1Game& game) {
    game.standIn("main_a1", 20);
    HP::DM(999);
    game.wait(200);
    EXPECT_EQ(mainstatus::Deadcount, 1);
  });
  playAndQuit([](Vyr1Game& game) {
    game.loadScene(SaveData::GetString(keyOf(KEY::initScene)));
    game.wait(200);
    // This launch leaves the choice open, so that the third starts from the game over as well and
    // a count repeated at each launch would show.
    EXPECT_TRUE(game.control("CON"));
  });
  Vyr1Game game;
  game.loadScene(SaveData::GetString(keyOf(KEY::initScene)));
  game.tapWhenShown("CON");
  EXPECT_EQ(SaveData::GetInt(keyOf(KEY::initDeadCount)), 1);
  game.tapWhenShown("conok");
  EXPECT_EQ(HP::hp, 90);
  EXPECT_NEAR(game.x(), 20, 0.01f);
  HP::DM(999);
  game.wait(200);
  EXPECT_EQ(mainstatus::Deadcount, 2) << "a death after the launch counts";
}

TEST(Vyr1Resume, WhileASideRoadFadesStaysInTheOldScene) {
  playAndQuit([](Vyr1Game& game) {
    game.standIn(baseScene, -11);
    game.tap(game.onScreen(move::serchTag(game.player().object(), "road")->position().xy()));
    // Shows that the change of scene had begun; a tap that missed the road would leave him in the
    // old scene as well and prove nothing.
    ASSERT_EQ(move::movemode, MoveMode::Locked);
  });
  Vyr1Game game;
  game.resume();
  EXPECT_EQ(Scene::name(), baseScene);
  EXPECT_EQ(game.x(), -11);
}

TEST(Vyr1Resume, SavedValuesThatMakeNoSenseAreMendedOrSkipped) {
  Vyr1Game game;
  SaveData::SetList<std::string>(keyOf(KEY::initMap), {"70,68", "128,3", "-1,0", "x", "1,2,3"});
  SaveData::SetList<std::string>(keyOf(KEY::mappinname), {"../pin1", "pin2", "pin3"});
  SaveData::SetList<Vec2>(keyOf(KEY::mappinpos), {{-7, 22}, {-6, 22}, {-5, 22}});
  SaveData::SetList<Vec2>(keyOf(KEY::mappinpos2), {{1, 1}, {2, 2}});
  SaveData::SetInt(keyOf(KEY::hpLevel), 900);
  SaveData::SetInt(keyOf(KEY::batteryLevel), -3);
  SaveData::SetInt(keyOf(KEY::initKnifeLevel), 77);
  game.resume();
  int explored = 0;
  for (const auto& column : *map::sel) explored += static_cast<int>(std::ranges::count(column, true));
  EXPECT_EQ(explored, 2);
  // The second pin alone survives: the first name holds a path, and the third has no partner in
  // mappinpos2, which is one entry short.
  EXPECT_THAT(mappop::pinpos, testing::ElementsAre(Vec2{2, 2}));
  // A level above the range ends at its top, as 900 and 77 do; one below it, -3, gives the 180 of
  // a new game.
  EXPECT_EQ(HP::maxHP, 360);
  EXPECT_EQ(battery::maxbattery, 180);
  EXPECT_EQ(mainstatus::MAXKnife, 5);
}

}  // namespace

}  // namespace VYR1
