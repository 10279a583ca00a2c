/*
 * Feeds the script interpreter small scripts written as text and checks the order of their steps,
 * the state they leave the game in and what speech, moves, waits and seats do on the way. script
 * turns the text into steps by way of ScriptBook, start hands them to the manager, and finish
 * waits until the game has left the Event state. Scripted calls append letters to trace, so that
 * string records which steps ran and in what order.
 */
#include "common/save_data.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/vyr2_story_game.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/script_book.h"

namespace VYR2 {
namespace {

using enum EventFlagList;

constexpr Vec2 anywhere{569, 400};

// The camp with nothing due, and an object "box" whose methods "a", "b" and "c" leave a trace.
class Interpreter : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before entering the camp, so that no scene of the story is due there to run in place
    // of a test's script.
    game.quietStory();
    game.enter(AreaList::BaseCamp, -12);
    game.waitSeconds(1);
    // The parent's offset keeps local and world coordinates apart: the box is at (1, 2) locally
    // but at (101, 12) in the world.
    box = Scene::create("Parent", {100, 10}).addChild("Box", {1, 2});
    const Ref<Component> tracer = box->add<Component>();
    for (const char* name : {"a", "b", "c"}) tracer->expose(name, [this, name] { trace += name; });
    // Scripts name their objects by these keys, as in "of: box" or "target: mark".
    manager().cast["box"] = box;
    manager().cast["mark"] = Scene::create("Mark", {50, 60});
    game.wait(1);
  }

  // Brings the buggy to him, within its Ride's reach, and seats him.
  void rideHere() {
    GameManager::saveBuggyStatus = {
        .buggyPosition = game.player().object().position() + Vec3{0, BuggyController::aboveGround, 0},
        .area = GameManager::area};
    GameManager::targetBuggy->Init();
    game.wait(3);
    GameManager::targetBuggy->RideButton();
    ASSERT_TRUE(GameManager::playerIsRiding());
  }

  static EventManager& manager() { return StoryGame::interpreter(); }
  static bool running() { return GameManager::gameState == GameState::Event; }

  // $A, $B and $C stand for calls of the box's methods.
  static EventScript script(std::string steps) {
    for (const char* name : {"a", "b", "c"}) {
      const std::string mark{'$', static_cast<char>(std::toupper(*name))};
      // The search starts over after each replacement and ends because the inserted text holds no
      // mark itself. "[$A, $A]" thus becomes two calls of a.
      for (size_t at; (at = steps.find(mark)) != std::string::npos;) {
        steps.replace(at, mark.size(), std::string("{call: ") + name + ", of: box}");
      }
    }
    return ScriptBook({Content::parse("test: " + steps, "test.yaml")}).scripts().at("test").eventDataList;
  }
  void start(const std::string& steps, bool autoSave = false) {
    manager().SetEventData(script(steps), autoSave);
  }
  // False means that the script was still running when the limit was reached, so callers have to
  // check the result.
  bool finish() {
    return game.waitFor([] { return !running(); }, 600);
  }

  StoryGame game;
  Ref<Object> box;
  std::string trace;
};

TEST_F(Interpreter, TakesOneStepAFrameAndEndsOnTheNext) {
  start("[$A, $B, $C]");
  game.wait(2);
  EXPECT_EQ(trace, "ab");
  // The third frame runs c, yet the scene is still on; only the fourth finds no step left and
  // gives the game back.
  game.wait(1);
  EXPECT_TRUE(running());
  game.wait(1);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  // The script was started with autoSave false, so this checks that the flag does not stay off
  // after the end.
  EXPECT_TRUE(manager().autoSaveFlag);
}

TEST_F(Interpreter, BranchesKeepOneLevelOfContinuation) {
  const std::string miss = "branch: [{if: [DEAD_ANIK], then: [$C]}]";
  // A branch none of whose arms hold. Without resume, a chosen arm with steps replaces the rest of
  // the script, so the first case drops $B and gives "a"; with resume the rest follows, giving
  // "ab". Only one such rest is kept: in the nested case the inner $B takes the place of the outer
  // $C. An empty arm simply goes on to what follows.
  const std::pair<std::string, std::string> cases[] = {
      {"[branch: [{if: [DEAD_ANIK], then: [$C]}, {then: [$A]}], $B]", "a"},
      {"[branch: [{resume: true, then: [$A]}], $B]", "ab"},
      {"[$A, " + miss + ", $B]", "ab"},
      {"[branch: [{then: []}], $B]", "b"},
      {"[branch: [{resume: true, then: [branch: [{resume: true, then: [$A]}], $B]}], $C]", "ab"},
      // A hand-over to a branch that misses goes on with what follows; a first start does not begin.
      {"[branch: [{resume: true, then: [" + miss + ", $A]}], $B]", "ab"},
      {"[branch: [{resume: true, then: [$A]}], " + miss + ", $B]", "ab"},
      {"[" + miss + ", $B]", ""},
      {"[]", ""},
      {"[show: unicorn, $A]", "a"},
  };
  for (const auto& [steps, expected] : cases) {
    trace.clear();
    start(steps);
    EXPECT_TRUE(finish()) << steps;
    EXPECT_EQ(trace, expected) << steps;
  }
}

TEST_F(Interpreter, ConditionsCountTheBagExactly) {
  const auto holds = [](const std::string& list) {
    return readConditions(Content::parse(list, "test").items()).hold();
  };
  ItemManager::AddChestItem(ItemList::Shell, 2);
  // The two shells in the chest do not count, and three in the bag are not two: the number has to
  // match exactly, not just be reached.
  EXPECT_FALSE(holds("[HAVE_ITEM Shell 2]"));
  ItemManager::AddBagItem(ItemList::Shell, 3);
  EXPECT_FALSE(holds("[HAVE_ITEM Shell 2]"));
  EXPECT_TRUE(holds(
      "[HAVE_ITEM Shell 3, FIND_ANIK, not DEAD_ANIK, BUGGY_RIDE false, BUGGY_LEVEL 1, BUDDY_CHECK None]"));
  // FIND_ANIK alone holds, as the list above shows, so one failing condition is enough to fail the
  // whole list.
  EXPECT_FALSE(holds("[FIND_ANIK, REPAIR_SPACESHIP true]"));
}

TEST_F(Interpreter, AChoiceKeepsItsQuestionSavesAgainAndGoesOn) {
  start("[{say: Anik, ja: 問, en: q}, select: [{title: x, then: [$A]}, {title: y, then: [$B]}], $C]", true);
  game.wait(1);
  game.tap(anywhere);
  ASSERT_TRUE(manager().choosing());
  EXPECT_EQ(manager().quoteText->text, "問");
  EXPECT_EQ(manager().selectWindow->size.y, 376);

  // Changed while the question is open, so that only a save made after this point can contain it.
  // Clearing the flag and loading the automatic save then shows that answering saved again.
  EventFlag::Set(ANGRY_GILBERT, true);
  game.tap("y");
  EXPECT_FALSE(manager().speaking());
  ASSERT_TRUE(finish());
  EXPECT_EQ(trace, "bc");
  EventFlag::Set(ANGRY_GILBERT, false);
  SaveDataManager::LoadGame(SaveDataManager::DataKind::Auto);
  EXPECT_TRUE(EventManager::CheckFlag(ANGRY_GILBERT));
}

TEST_F(Interpreter, APressCompletesALineThenTurnsItAndClosingTakesHalfASecond) {
  // The "shake)" prefix is taken off the text and makes the label tremble. YAML leaves \n in
  // single quotes as two characters, so it is the speech step that has to turn them into a line
  // break.
  start("[{say: Villager, ja: 'shake)一二三四五六七八', en: a}, {say: AnikRadio, ja: '上\\n下', en: b}, $A]");
  const Label& text = *manager().quoteText;
  const Vec3 rest = text.object().localPosition;
  game.wait(4);
  EXPECT_EQ(text.text, "一二三四五六七八");
  EXPECT_NE(text.object().localPosition, rest);
  EXPECT_EQ(manager().nameText->object().size.x, 980);
  game.tap(anywhere);
  game.wait(3);
  // -1 stands for the whole text being visible: the first press completed the line and did not
  // turn it.
  EXPECT_EQ(text.visibleCharacters, -1);
  EXPECT_TRUE(manager().endObject->active());

  game.tap(anywhere);
  game.waitSeconds(0.3f);
  EXPECT_EQ(text.text, "上\n下");
  // The shaking must not leave its last offset behind for the next line.
  EXPECT_EQ(text.object().localPosition, rest);
  EXPECT_TRUE(manager().faceNoise->active());
  EXPECT_FALSE(manager().faceImage->object().active());

  game.tap(anywhere);
  game.waitSeconds(0.4f);
  EXPECT_EQ(manager().obi_Animation->state(), "away");
  EXPECT_EQ(trace, "");
  game.waitSeconds(0.1f);
  EXPECT_EQ(trace, "a");
}

TEST_F(Interpreter, EachKindOfMoveHasItsDestination) {
  // Worked from the box at (101, 12) and the mark at (50, 60). LocalMoveBy adds (3, 4) to the
  // local (1, 2), giving (4, 6), or (104, 16) in the world. MoveByTarget adds the vector to the
  // mark, giving (53, 64), and kinds ending in X or Y change that axis alone.
  const std::pair<std::string, Vec2> cases[] = {
      {"LocalMoveBy", {104, 16}}, {"LocalMoveToX", {105, 12}}, {"MoveByY", {101, 18}},
      {"MoveTo", {3, 4}},         {"MoveToTarget", {50, 60}},  {"MoveToTargetY", {101, 60}},
      {"MoveByTarget", {53, 64}}, {"MoveByTargetX", {55, 12}},
  };
  for (const auto& [kind, destination] : cases) {
    box->localPosition = {1, 2};
    start("[{move: box, kind: " + kind + ", target: mark, vector: [3, 4], x: 5, y: 6, time: 0.2}]");
    ASSERT_TRUE(finish());
    EXPECT_EQ(box->position().xy(), destination) << kind;
  }
}

TEST_F(Interpreter, TheCameraStopsJustPastTheEndOfTheArea) {
  // The long wait keeps the scene running while the camera is measured; -500 lies far beyond the
  // left edge, where the view may pass the end by 0.2 only.
  start("[{camera: -500, time: 0.1}, wait: 9]");
  game.waitSeconds(0.3f);
  EXPECT_NEAR(Camera::main()->view().x, game.plan().left() - 0.2f, 0.001);
}

TEST_F(Interpreter, AWaitingCallHoldsUntilTheCalledCodeOpensTheGate) {
  start("[{call: a, of: box, byName: true, waits: true}, $B]");
  game.waitSeconds(1);
  EXPECT_EQ(trace, "a");
  // Method a only leaves its trace, so the test clears the shared flag in place of the called
  // code.
  EventManager::isWaiting = false;
  game.wait(1);
  EXPECT_EQ(trace, "ab");
}

TEST_F(Interpreter, ADroppedScriptLeavesNothingBehind) {
  const std::string old = "[branch: [{resume: true, then: [wait: 0.2, $C]}], $C]";
  start(old);
  game.wait(4);
  start("[wait: 1, $A]");
  // Longer than the old script's wait of 0.2 but shorter than the new one's second, so a leftover
  // $C, from the arm or from its continuation, would show up here.
  game.waitSeconds(0.8f);
  EXPECT_EQ(trace, "");
  ASSERT_TRUE(finish());

  start(old);
  game.wait(4);
  manager().CancelEvent();
  // Set after the cancelling, to show that the dropped scene does not later put the game back to
  // Main. The trace keeps the "a" of the first half.
  GameManager::gameState = GameState::MenuOpen;
  game.waitSeconds(1);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(GameManager::gameState, GameState::MenuOpen);
}

TEST_F(Interpreter, ARiderWhoIsMadeToGetOffStaysOff) {
  rideHere();
  start("[player: stay, wait: 0.2]");
  game.wait(3);
  EXPECT_FALSE(GameManager::targetBuggy->object().active());
  ASSERT_TRUE(finish());
  EXPECT_FALSE(GameManager::playerIsRiding());
  EXPECT_TRUE(GameManager::targetBuggy->object().active());
}

// A scene may walk a rider's hidden body off its seat, or show it: as it ends he is seated again, at the
// wheel, with the driver shown in his place.
TEST_F(Interpreter, ARiderIsSeatedAgainAsTheSceneEnds) {
  BuggyController& buggy = *GameManager::targetBuggy;
  rideHere();
  start("[wait: 0.2]");
  game.wait(2);
  Object& body = game.player().object();
  body.localPosition.x = 1.4f;
  body.setActive(true);
  buggy.playerDrivingObj->setActive(false);
  ASSERT_TRUE(finish());
  EXPECT_TRUE(GameManager::playerIsRiding());
  EXPECT_EQ(game.player().playerState, PlayerState::buggyRide);
  EXPECT_EQ(body.x(), buggy.object().x());
  EXPECT_FALSE(body.activeSelf()) << "the walker is shown in the seat";
  EXPECT_TRUE(buggy.playerDrivingObj->activeSelf()) << "the driver is hidden";
}

// A finger that taps through a scene's lines taps once more as the scene hands the field back, a moment
// after its last line closed: that tap, on the buggy's buttons beside him, presses none of them.
TEST_F(Interpreter, ATapLateForASceneLeavesTheRideButtonsUnderItAlone) {
  GameManager::saveBuggyStatus = {
      .buggyPosition = game.player().object().position() + Vec3{0, BuggyController::aboveGround, 0},
      .area = GameManager::area};
  GameManager::targetBuggy->Init();
  ASSERT_TRUE(game.waitFor([&] { return game.control("RideButton").has_value(); }, 120));
  game.waitSeconds(0.5f);
  for (const char* button : {"RideButton", "BatteryChargeButton"}) {
    const Vec2 at = game.control(button)->tapPoint;
    start("[{say: Anik, ja: 問, en: q}]");
    game.waitSeconds(0.5f);
    game.tap(anywhere);
    // Closing takes half a second, so at 0.45 the scene is still on as the finger goes down. It is
    // held until after the end and only then released, which spans the handover.
    game.waitSeconds(0.45f);
    ASSERT_TRUE(running());
    game.press(at);
    ASSERT_TRUE(finish());
    game.release();
    game.wait(1);
    EXPECT_FALSE(GameManager::playerIsRiding()) << button;
    EXPECT_FALSE(GameManager::dialog->object().active()) << button;
  }
}

TEST_F(Interpreter, ATapPointNeedsThePlayerBesideIt) {
  game.walkTo(7);
  game.waitSeconds(1);
  game.tap(game.onScreen(manager().cast.at("yelenaAtShip")->position().xy() + Vec2{0, 1}));
  EXPECT_FALSE(running());
  game.tapOn("yelenaAtShip");
  EXPECT_TRUE(running());
}

TEST_F(Interpreter, AnArrivalPointClosesTheMenuButWaitsForNoOtherArea) {
  const Ref<EventPoint> point = box->add<EventPoint>();
  point->eventManager = manager();
  point->playOnAwake = true;
  point->setEventDataList = script("[$A]");
  // Too short for the point to start by itself. Hiding the box now must drop the pending start,
  // which is why the second that follows adds nothing to the trace.
  game.waitSeconds(0.2f);
  box->setActive(false);
  game.waitSeconds(1);
  EXPECT_EQ(trace, "");

  GameManager::gameState = GameState::MenuOpen;
  point->playOnAwake = false;
  // With the menu open, a point that is not an arrival point is refused. The same point with
  // playOnAwake set runs below and leaves the game in Main, not in the menu.
  point->PlayEvent();
  EXPECT_FALSE(running());
  point->playOnAwake = true;
  box->setActive(true);
  game.waitSeconds(0.6f);
  EXPECT_EQ(trace, "a");
  EXPECT_EQ(GameManager::gameState, GameState::Main);
}

}  // namespace
}  // namespace VYR2
