/*
 * Drives the map by taps, long presses, mouse buttons and fingers, and checks what it shows and
 * how it leaves the game once closed. The first tests cover pins, the camera's pan and zoom, and
 * the question that follows the last explored cell. The `Vyr1Warp` group reaches the map by way of
 * a pad, where choosing a destination takes the place of setting pins. There the order of steps
 * matters: pads are released first, and the player then walks onto one from outside, since merely
 * arriving on it opens nothing.
 */
#include "vyr1/world/map.h"

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/overlaps.h"
#include "support/vyr1_game.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// The default of 32 frames is enough to open the choice of pins, while 25 are too few, as the
// first test shows.
void longPress(Vyr1Game& game, Vec2 at, int frames = 32) {
  game.press(at);
  game.wait(frames - 1);
  game.release();
}

// Neighbours alternate between two heights to keep the pins apart: spot(0) is {240, 440}, spot(1)
// is {300, 200} and spot(2) is {360, 440}.
Vec2 spot(int index) { return {240 + 60.f * static_cast<float>(index), index % 2 ? 200.f : 440.f}; }

TEST(Vyr1Map, TenPinsAreKeptAcrossScenesAndALongPressRemovesOne) {
  Vyr1Game game;
  game.resume();
  game.tap("minimap_bgLine");
  longPress(game, spot(0), 25);
  EXPECT_FALSE(game.control("pin1"));
  // Eleven rounds for ten pins: the label counts those already set, from "Pin 00/ 10" on, and the
  // eleventh choice meets the limit.
  for (int i = 0; i <= 10; ++i) {
    longPress(game, spot(i));
    EXPECT_TRUE(game.shows(i < 10 ? "Pin 0" + std::to_string(i) + "/ 10" : "Pin 10/ 10"));
    game.tap("pin" + std::to_string(i % 3 + 1));
  }
  EXPECT_TRUE(game.shows("upper limit"));
  game.tap("close");

  game.resume();
  ASSERT_EQ(mappop::pin.size(), 10u);
  game.tap("minimap_bgLine");
  // Slightly off the first pin, yet still on it: the press removes that pin instead of offering a
  // new one.
  longPress(game, spot(0) - Vec2{0, 15});
  EXPECT_FALSE(game.control("pin1"));
  ASSERT_EQ(mappop::pin.size(), 9u);
  // The second pin has moved up to the front; it was set with i = 1, so its kind is 1 % 3 + 1 = 2.
  EXPECT_EQ(mappop::pin[0]->name, "pin2");
}

// The finger that opened the choice may stay down well past its second: lifting it leaves the choice open,
// and only a later tap away from it closes it without a pin.
TEST(Vyr1Map, AHoldKeptOnPastTheChoiceLeavesItOpenUntilALaterTap) {
  Vyr1Game game;
  game.resume();
  game.tap("minimap_bgLine");
  longPress(game, spot(0), 120);
  game.wait(10);
  ASSERT_TRUE(game.control("pin1"));
  game.tap("pin1");
  EXPECT_EQ(mappop::pin.size(), 1u);

  // Away from the pin at spot(0), where a long press would remove it instead of opening the
  // choice.
  longPress(game, spot(3), 120);
  game.waitSeconds(1);
  game.tap(spot(6));
  EXPECT_FALSE(game.control("pin1"));
  EXPECT_EQ(mappop::pin.size(), 1u);
}

// The map's picture is drawn over the field, and the arrows there answer no tap through it.
TEST(Vyr1Map, TheOpenedMapTakesTheTapsOfTheFieldUnderIt) {
  Vyr1Game game;
  game.standIn("main_a1", -8);
  const std::vector<VisibleControl> field = game.look().tapPoints;
  // Without any tap points in the field, the check below would pass without testing anything.
  ASSERT_FALSE(field.empty());
  game.tap("minimap_bgLine");
  EXPECT_THAT(reachedUnder(game, field), testing::IsEmpty());
}

TEST(Vyr1Map, OpensOnTheWholeWorldFromNorthToSouthWhereverItIsOpened) {
  Vyr1Game game;
  int north = 0, south = map::side;
  for (const Area& area : allAreas()) {
    for (const Cell cell : area.cells) north = std::max(north, cell.y), south = std::min(south, cell.y);
  }
  for (const char* scene : {baseScene, "main_a1", "main_c6"}) {
    game.standIn(scene, 0);
    game.tap("minimap_bgLine");
    const Rect view = map::instance->cam->view();
    // One row above the northernmost cell, so that this cell's whole height must be in view, not
    // just its lower edge.
    EXPECT_GE(view.max().y, map::placeOf({0, north + 1}).y) << scene;
    EXPECT_LE(view.y, map::placeOf({0, south}).y) << scene;
    game.tap("close");
  }
}

TEST(Vyr1Map, PansWithBothButtonsZoomsAndLocksARidersBuggy) {
  Vyr1Game game;
  game.rideIn(baseScene, 9);
  game.tap("minimap_bgLine");
  EXPECT_EQ(buggyMode(), BuggyMode::Locked);
  const Camera& camera = *map::instance->cam;
  const float before = camera.object().x();
  game.press({500, 300});
  InputFeed::mouseButton(1, true, {500, 340});
  game.move({628, 300});
  game.wait(40);
  InputFeed::mouseButton(1, false, {628, 340});
  game.release();
  // The drag of 128 to the right moves the camera 2 to the left, so 64 pixels make one unit at
  // this zoom.
  EXPECT_NEAR(camera.object().x(), before - 2, 0.01f);
  // The buttons were held for longer than a long press takes, but a pan must not open the choice.
  EXPECT_FALSE(game.control("pin1"));

  // More taps than the zoom has room for; the camera must end at the overview and not run past it.
  for (int i = 0; i < 20; ++i) game.tap("ZoomOut");
  EXPECT_NEAR(camera.object().x(), map::overview.x, 0.001f);
  game.tap("close");
  EXPECT_EQ(buggyMode(), BuggyMode::Driven);
  EXPECT_EQ(camera.orthographicSize, 0.5f);
}

// A finger's step, at a point counted from the lower left.
void touch(Vyr1Game& game, TouchPhase phase, std::initializer_list<Vec2> fingers) {
  // Fingers are numbered by their place in the list, so a finger must keep its place from one
  // phase to the next.
  int64_t id = 0;
  for (const Vec2 at : fingers) InputFeed::finger(++id, phase, at);
  game.wait(1);
}

TEST(Vyr1Map, TwoFingersPanAsFarAsTheSheetAndOneDoesNot) {
  Vyr1Game game;
  game.resume();
  game.tap("minimap_bgLine");
  const Object& camera = map::instance->cam->object();
  const Vec2 before = camera.position().xy();
  touch(game, TouchPhase::Began, {{500, 300}});
  touch(game, TouchPhase::Moved, {{564, 300}});
  touch(game, TouchPhase::Ended, {{564, 300}});
  EXPECT_EQ(camera.position().xy(), before);

  touch(game, TouchPhase::Began, {{500, 300}, {600, 300}});
  touch(game, TouchPhase::Moved, {{628, 364}, {728, 364}});
  game.wait(40);
  // Both fingers moved by {128, 64}, so the camera goes by {-2, -1}, and adding {2, 1} back leaves
  // about zero.
  EXPECT_LT((camera.position().xy() - before + Vec2{2, 1}).length(), 0.01f);
  EXPECT_FALSE(game.control("pin1")) << "a pan is no long press";
  touch(game, TouchPhase::Moved, {{1100, 364}, {1130, 364}});
  // The long drag would carry the camera further, but it stops a quarter of the view's width from
  // `map::sheet.x`.
  EXPECT_NEAR(camera.x(), map::sheet.x + map::instance->cam->view().w / 4, 0.01f);
}

TEST(Vyr1Map, TheLastCellAsksWhetherToGoHome) {
  Vyr1Game game;
  // Both keys must be gone, or the question could count as asked already.
  for (const char* key : {"STORYKEY_MAPCOMP", "STORYKEY_MAPCOMPSELECT"}) SaveData::Remove(key);
  const Area& area = *findArea("main_a1");
  std::vector<std::string> explored;
  for (const Area& any : allAreas()) {
    for (const Cell cell : any.cells) {
      // Compared by value, so the cell stays unexplored even where another area shares it.
      if (cell != area.cells[1]) explored.push_back(std::to_string(cell.x) + "," + std::to_string(cell.y));
    }
  }
  SaveData::SetList(keyOf(KEY::initMap), explored);
  game.standIn(area.name, area.cellX(0));
  // One missing cell must keep the figure below 100, however small its share.
  EXPECT_EQ(map::mapcompletion(), 99);
  game.walkTo(area.cellX(1));
  EXPECT_TRUE(SaveData::GetBool("STORYKEY_MAPCOMP"));
  // Each tap moves the talk on until the choice appears; the limit of 100 ends the loop if it does
  // not.
  for (int taps = 0; taps < 100 && !game.control("select1BtnTap"); ++taps)
    game.tap(game.onScreen({game.x(), -4}));
  EXPECT_TRUE(game.control("Return") && game.control("Remain"));
}

class Vyr1Warp : public testing::Test {
 protected:
  // The base's and Point A's.
  static void releaseTwoPads() {
    for (const char* key : {"warp_1", "warp_2"}) SaveData::SetInt(key, 1);
  }
  void openMapAtBase() {
    releaseTwoPads();
    game.standIn(baseScene, 9);
    stepOntoPad();
  }
  void stepOntoPad() {
    const float pad = currentArea()->pad->x;
    // The pad answers to being stepped onto, so the walk first goes 3 aside, even if he stands on
    // it already.
    game.walkTo(pad - 3);
    game.walkTo(pad);
    ASSERT_TRUE(game.waitFor([&] { return game.shows("You are here"); }, 90));
  }
  // Waits longer than an offer takes to appear, so that a false answer means there was none.
  bool offersMap() {
    game.waitSeconds(3);
    return game.shows("You are here");
  }

  Vyr1Game game;
};

TEST_F(Vyr1Warp, APadIsReleasedOnlyByStandingOnItForASecond) {
  game.standIn(baseScene, 9);
  game.walkTo(15);
  // Walking from 9 to 15 crosses the pad without a stop, which must not release it.
  EXPECT_FALSE(warpSiteIn(baseScene).released());
  game.walkTo(12);
  game.waitSeconds(1);
  EXPECT_TRUE(warpSiteIn(baseScene).released());
}

TEST_F(Vyr1Warp, TheMapClosedOnAPadComesBackOnlyAfterStepsOffAndOn) {
  openMapAtBase();
  game.tap("close");
  game.waitSeconds(3);
  EXPECT_FALSE(game.shows("You are here"));
  game.walkTo(15);
  game.walkTo(11.9f);
  EXPECT_TRUE(game.waitFor([&] { return game.shows("You are here"); }, 90));
}

// Arriving on a pad, he has just chosen to be there.
TEST_F(Vyr1Warp, APadOffersNoMapOnArrivalByLaunchOrWarpUntilHeStepsOntoIt) {
  releaseTwoPads();
  game.standIn(baseScene, findArea(baseScene)->pad->x);
  EXPECT_FALSE(offersMap());
  stepOntoPad();
  game.tap("warpApointBtn");
  game.tapWhenShown("yesbtnTap");
  game.until("main_a2", 60);
  EXPECT_FALSE(offersMap());
  // Checks by itself that the map opens, so the pad he arrived on is only waiting, not switched
  // off.
  stepOntoPad();
}

// A tap on a buggy parked on the pad walks him to it to get in, not to warp.
TEST_F(Vyr1Warp, ABuggyParkedOnAPadIsBoardedAndItsMapWaits) {
  releaseTwoPads();
  const float pad = findArea(baseScene)->pad->x;
  game.rideIn(baseScene, pad);
  game.tapWhenShown("getoffbtn");
  game.walkTo(pad + 4);
  game.tap(game.onScreen(game.car().object().position().xy() + Vec2{0, 1}));
  // These seconds also give him the time to walk back to the buggy, whose button is tapped next.
  EXPECT_FALSE(offersMap());
  game.tap("ridebtn");
  game.wait(2);
  EXPECT_TRUE(playerRides());
}

TEST_F(Vyr1Warp, OnlyOtherReleasedPadsCanBeChosenAndNoPinIsSet) {
  openMapAtBase();
  EXPECT_FALSE(game.control("warpBpointBtn"));
  // The button cannot be tapped, so its handler is called directly and must refuse the unreleased
  // pad as well.
  Scene::find<mappin>()->warpBpointBtn();
  // This is the pad he stands on, so no confirmation may follow.
  game.tap("warpKyotenBtn");
  longPress(game, {700, 300});
  EXPECT_FALSE(game.control("yesbtnTap") || game.control("pin1"));
}

TEST_F(Vyr1Warp, NeedsMoreThanFortyUnits) {
  openMapAtBase();
  game.tap("warpApointBtn");
  game.tapWhenShown("nobtnTap");
  // Exactly 40 is still refused; 41 is the least that works, and the warp leaves 41 - 40 = 1.
  battery::Battery = 40;
  game.tap("warpApointBtn");
  game.wait(12);
  EXPECT_TRUE(game.shows("short of the battery"));
  game.tap("yesbtnTap");

  battery::Battery = 41;
  game.tap("warpApointBtn");
  game.tapWhenShown("yesbtnTap");
  game.until("main_a2", 60);
  game.wait(30);
  EXPECT_EQ(battery::Battery, 1);
  EXPECT_EQ(move::movemode, MoveMode::Warping);
}

}  // namespace

}  // namespace VYR1
