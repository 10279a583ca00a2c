/*
 * Plays story scenes that hang on food, battery, riding, kills, position or the finger, and checks
 * what each leaves behind. A test starts a game from a set of flags, enters an area at a given x,
 * brings about the condition and lets playOut run the scene to its end. It then reads the flags
 * and the state in GameManager, which the game and the test share. Flags and conditions have to be
 * in place before the step that starts the scene, and where two scenes follow each other playOut
 * is called for each.
 */
#include "common/save_data.h"
#include "platform/scene/shape.h"
#include "story_stages.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/tutorial_manager.h"

// Events that depend on more than flags, or that change more.
namespace VYR2::Stages {
namespace {

TEST(Story, NobodyLeavesTheCampWithoutFood) {
  StoryGame game;
  game.enter(BaseCamp, 24);
  // Tried twice, since being turned back must not use up the event. Each time he is put back at
  // 24, where he began.
  for (int attempt = 0; attempt < 2; ++attempt) {
    game.walkTo(30);
    ASSERT_TRUE(game.playOut());
    EXPECT_EQ(GameManager::area, BaseCamp);
    EXPECT_FLOAT_EQ(game.player().object().x(), 24);
  }
  EventFlag::Set(FIRST_TAKE_FOOD, true);
  EXPECT_TRUE(game.goTo(NormalArea1));
}

TEST(Story, HalfABatteryEndsTheSurveyAndTheReturnBringsOutTheBuggy) {
  StoryGame game({FIRST_TAKE_FOOD});
  game.enter(BaseCamp, 24);
  EXPECT_FALSE(GameManager::targetBuggy->object().active());
  ASSERT_TRUE(game.goTo(NormalArea1));
  GameManager::battery = GameManager::fullBattery() / 2;
  // He is left unable to move by hand, so that the scene has something to undo: it must hand him
  // back in the state stay.
  game.player().playerState = PlayerState::canNotMove;
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.player().playerState, PlayerState::stay);
  EXPECT_TRUE(game.heard("バッテリー"));

  // The survey's end only sends him home. The buggy comes out with a second scene, on the return
  // to the camp.
  ASSERT_TRUE(game.goTo(BaseCamp));
  ASSERT_TRUE(game.playOut());
  EXPECT_TRUE(GameManager::targetBuggy->object().active());
}

TEST(Story, ASurveyThatEndsInsideTheCampIsAReturnAsWell) {
  StoryGame game({FIRST_TAKE_FOOD});
  game.enter(BaseCamp, -10);
  game.waitSeconds(1);
  Scene::find<EventPoint>("mapEvent")->PlayEvent();
  ASSERT_TRUE(game.playOut());
  // The survey's end and the return are two scenes, and here the second follows without a change
  // of area.
  ASSERT_TRUE(game.playOut());
  // The whole set is compared, so a flag too many fails as well as one missing.
  EXPECT_EQ(game.flagsOn(), searching + Flags{});
}

TEST(Story, TheGaugesAndButtonsStayAwayBetweenTheLinesOfAScene) {
  StoryGame game(surveyed);
  const auto shown = [] {
    float alpha = 0;
    // The largest alpha of the three groups is taken, so 0 means that all of them are hidden.
    for (const char* group : {"Hud", "WeaponCanvas", "minimap_bgLine"})
      alpha = std::max(alpha, Scene::find(group)->tint.a);
    return alpha;
  };
  bool spoken = false;
  float shownInScene = 0;
  // Looks after every step, because gauges that flash up between two lines would be gone again by
  // the end of the scene.
  game.afterEachStep = [&] {
    spoken |= game.interpreter().speaking();
    // Counted only from the first line on, since the groups may still be fading out before it, and
    // only while the event has the game, since they return with play.
    if (spoken && GameManager::gameState == GameState::Event) shownInScene = std::max(shownInScene, shown());
  };
  game.enter(BaseCamp, -10);
  ASSERT_TRUE(game.playOut());
  // The hook is taken off before the pause in which the groups come back.
  game.afterEachStep = {};
  EXPECT_TRUE(spoken);
  EXPECT_EQ(shownInScene, 0);
  game.waitSeconds(0.5f);
  EXPECT_EQ(shown(), 1) << "back with play";
}

TEST(Story, ASceneThatIsDueOnArrivalWaitsForAnOpenTutorial) {
  StoryGame game(surveyed);
  // The scene and the tutorial are both due on arrival. The tutorial is opened at once, before the
  // scene can begin.
  SaveData::SetBool("Tutorial1", false);
  game.enter(BaseCamp, -10);
  GameManager::tutorial->CheckTutorial();
  GameManager::tutorial->OpenButton();
  game.waitSeconds(2);
  // Two seconds would be time enough for the scene to start, so the state shows that it waits.
  // Closing the window must then let it play.
  ASSERT_EQ(GameManager::gameState, GameState::TutorialOpen);
  game.tap("CloseTutorial");
  EXPECT_TRUE(game.playOut());
}

TEST(Story, ARiderHaulsACampAwayAndGetsOffForASceneAtHome) {
  StoryGame game(repairing);
  game.enter(BaseCamp, -10);
  game.waitSeconds(1);
  // The camp is set down where he stands, and he mounts beside it. Riding off to the next area and
  // on to -61 must count as moving it.
  ItemManager::AddToolItem(ItemList::SmallBaseCamp, 1);
  game.wait(3);  // within its reach
  GameManager::targetBuggy->RideButton();
  ASSERT_TRUE(game.goTo(NormalArea11));
  game.walkTo(-61);
  EXPECT_TRUE(DeviceController::CheckGoalClear(ClearConditionList::MoveSimpleBaseCamp));
  EXPECT_TRUE(GameManager::playerIsRiding());

  // Makes a scene due at home. He arrives riding, and the scene must leave him on foot, with the
  // buggy still there and the way open.
  EventFlag::Set(REVIVAL_ANIK, true);
  ASSERT_TRUE(game.goTo(BaseCamp));
  ASSERT_TRUE(game.playOut());
  EXPECT_FALSE(GameManager::playerIsRiding());
  EXPECT_TRUE(GameManager::targetBuggy->object().active());
  EXPECT_TRUE(game.walkTo(-6));
}

TEST(Story, TheEnginesFailAndGilbertCanThenBeFetched) {
  StoryGame game(repairing + Flags{RUBBLE_EVENT_FLAG});
  game.enter(BaseCamp);
  GameManager::repairSpaceShipFlag = true;
  ASSERT_TRUE(game.playOut());
  EXPECT_TRUE(EventManager::CheckFlag(REPAIRED_SPACESHIP));

  game.tapOn("gilbertAtShip");
  // The list answers the choices of the scene by their index, so 0 takes the first.
  ASSERT_TRUE(game.playOut({0}));
  EXPECT_EQ(GameManager::followBuddy, Buddy::Gilbert);
  // The companion must reach the save as well as the running game, and he is then no longer at his
  // place by the ship.
  EXPECT_EQ(SaveData::GetInt("KEY_FOLLOWBUDDY_VYR2", 0), 1);
  EXPECT_FALSE(Scene::find("gilbertAtShip"));
}

TEST(Story, AnApologyAtTheGraveEndsTheGrudge) {
  StoryGame game(grudge);
  game.enter(BaseCamp, -18);
  game.tapOn("yelenaGrave");
  ASSERT_TRUE(game.playOut({0}));
  EXPECT_FALSE(EventManager::CheckFlag(ANGRY_GILBERT));
}

TEST(Story, TheTenthLittleOctopusBringsTheMother) {
  StoryGame game(searching);
  game.enter(NormalArea4);
  // One short of the count that brings the mother, so that the death of this one little octopus
  // completes it.
  GameManager::octpusBig_EmergenceCount = Default::octpusBigCount - 1;
  Scene::find<EnemyController>("enemy_NormalArea4_octpus_s_1")->DamageLife(1000);
  ASSERT_TRUE(game.playOut());
  // The encounter must also set DEAD_ANIK, here where he has not been found.
  EXPECT_EQ(game.flagsOn(), searching + Flags({DEAD_ANIK, ENCOUNT_BIG_OCTOPUS}));
  const Vec3 offset = GameManager::octpus->position() - game.player().object().position();
  // She may come up on either side, so only the distance is checked across, while the height has
  // its sign.
  EXPECT_NEAR(std::abs(offset.x), 7, 0.2);
  EXPECT_NEAR(offset.y, 2.5, 0.2);
}

TEST(Story, TheRubbleBarsTheDoorUntilItIsBroken) {
  StoryGame game(repaired);
  game.enter(RuinArea1, -140);
  EXPECT_FALSE(game.goTo(UnderGroundArea1));
  EventFlag::Set(BROKEN_RUBBLE, true);
  // The area is entered again after the flag is set, so that the door is tried in a place set up
  // with the rubble gone.
  game.enter(RuinArea1, -140);
  EXPECT_TRUE(game.goTo(UnderGroundArea1));
}

TEST(Story, ARiderStoppedAtTheDoorCanTapTheRubble) {
  StoryGame game(repaired);
  game.enter(RuinArea1, -140);
  game.waitSeconds(1);
  // Puts the buggy one unit beside him through the saved status, which has to be filled before
  // Init places the buggy from it.
  GameManager::saveBuggyStatus = {.buggyPosition = game.player().object().position() + Vec3{1, 0.64f, 0},
                                  .area = RuinArea1};
  GameManager::targetBuggy->object().setActive(true);
  GameManager::targetBuggy->Init();
  game.wait(3);  // within its reach
  GameManager::targetBuggy->RideButton();
  ASSERT_TRUE(GameManager::playerIsRiding());
  // The door stops the rider short of -170. From where he stands the tap must still reach the
  // rubble, without his getting off first.
  EXPECT_FALSE(game.walkTo(-170));
  game.tapOn("rubble");
  EXPECT_TRUE(game.playOut());
  EXPECT_TRUE(game.heard("せーの"));
}

TEST(Story, TheGuardHoldsTheRoomUntilItFallsAndLeavesTheCore) {
  StoryGame game(below, Buddy::Anik);
  game.enter(UnderGroundBossArea, -340);
  game.tapOn("altarTap");
  ASSERT_TRUE(game.playOut({0}));
  const Ref<EnemyController> guard = Scene::find<EnemyController>("whiteNonHead");
  ASSERT_TRUE(guard);
  guard->hitPoint = 0;
  // The way out is tried while the guard lives and must be barred, and is tried again after the
  // fight, when it must be open.
  EXPECT_FALSE(game.walkTo(-321));

  // Deals exactly the life that is left, which must be enough to fell it.
  guard->DamageLife(guard->life);
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.flagsOn(), fleeing);
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::HighEnergy), 1);
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::MonsterRecord), 1);
  EXPECT_TRUE(game.goTo(UnderGroundArea3));
}

TEST(Story, TheCaveInThrowsHimOutToTheAftermath) {
  StoryGame game(fleeing);
  game.enter(UnderGroundArea1);
  game.walkTo(game.plan().right());
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(GameManager::area, RuinArea1);
  // The first scene ends with him thrown out into RuinArea1, and the aftermath plays there as a
  // scene of its own.
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.flagsOn(), escaped);
  // The way back down must stay shut after the escape.
  EXPECT_FALSE(game.goTo(UnderGroundArea1));
}

TEST(Story, AFingerHeldForWalkingPassesOverTheCrewAndTalksToNobody) {
  StoryGame game(repairing);
  game.enter(BaseCamp, 4);
  game.waitSeconds(1);
  // At chest height just ahead of him, short of the hatch, the finger passes over it and the crew as he
  // walks.
  game.press(game.onScreen(game.player().object().position().xy() + Vec2{0.8f, 1}));
  EXPECT_TRUE(game.waitFor([&] { return game.player().object().x() > 14; }, 300));
  game.release();
  // No scene has begun, although the finger lay over the crew on the way.
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  // A tap still talks.
  game.tapOn("gilbertAtShip");
  ASSERT_TRUE(game.playOut());
  EXPECT_TRUE(game.heard("力仕事"));
}

// The camera follows him, and moves them from under the finger long before he is there.
class CrewHeldFromAfar : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Story, CrewHeldFromAfar, testing::Values("gilbertAtShip", "yelenaAtShip"));

TEST_P(CrewHeldFromAfar, WalksUpAndTalks) {
  StoryGame game(repairing);
  game.enter(BaseCamp, 7);
  game.waitSeconds(1);
  // The place is taken before the press. The finger then stays at that point of the screen while
  // the view moves, and is lifted only once the talk has begun.
  const Vec2 at = StoryGame::interpreter().cast.at(GetParam())->position().xy();
  game.press(game.onScreen(at + Vec2{0, 1}));
  EXPECT_TRUE(game.waitFor([] { return GameManager::gameState == GameState::Event; }, 300));
  game.release();
  EXPECT_TRUE(game.playOut());
}

// A tap or a walk may leave him standing inside one of them. Where he then stands he is within no other's
// reach, which he would not touch until he walked out and back in.
TEST(Story, TheCrewAtTheShipTalkBesideThePlayerAndFaceHim) {
  StoryGame game(repaired);
  game.enter(BaseCamp, 4);
  const std::vector<std::string> crew{"gilbertAtShip", "yelenaAtShip", "anikAtShip"};
  for (const std::string& who : crew) {
    SCOPED_TRACE(who);
    const Object& person = *Scene::find(who);
    // Walks to the very x of the person, so that he stands inside them when the tap comes and has
    // to step aside.
    ASSERT_TRUE(game.walkTo(person.x()));
    game.tap(game.onScreen(person.position().xy() + Vec2{0, 1}));
    ASSERT_TRUE(game.waitFor([] { return StoryGame::interpreter().speaking(); }, 120));
    const Rect body = game.player().object().get<Shape>()->bounds();
    // The person's own body is the child of the same name. The shape on the object itself is the
    // wider reach, which he may well stand in.
    EXPECT_FALSE(body.overlaps(person.findChild(who)->get<Shape>()->bounds()));
    // Asked after he has stepped aside, since either side will do. Both must then face each other:
    // a person on his right is turned, and one on his left is not.
    const bool personOnTheRight = person.x() > body.centre().x;
    EXPECT_EQ(game.player().playerDirection,
              personOnTheRight ? PlayerDirection::right : PlayerDirection::left);
    EXPECT_EQ(person.turnedInWorld(), personOnTheRight);
    for (const std::string& other : crew) {
      const Rect reach = Scene::find(other)->get<Shape>()->bounds();
      // The reach of the one he talks to is left out, as he has to be within it.
      EXPECT_TRUE(other == who || !body.overlaps(reach)) << other;
    }
    ASSERT_TRUE(game.playOut());
  }
}

}  // namespace
}  // namespace VYR2::Stages
