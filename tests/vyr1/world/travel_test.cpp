#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"
#include "support/overlaps.h"
#include "support/vyr1_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

Vec2 arrowOnScreen(Vyr1Game& game, const char* tag) {
  return game.onScreen(move::serchTag(game.player().object(), tag)->position().xy());
}

// Holds the pointer at one side of the screen.
void push(Vyr1Game& game, Facing way, float seconds) {
  game.press({way == Facing::Left ? 2.f : 1136.f, 600});
  game.waitSeconds(seconds);
  game.release();
  game.wait(2);
}

TEST(Vyr1Travel, ARoadIsTakenOnlyFromWithinItsRange) {
  Vyr1Game game;
  game.standIn(baseScene, 14);
  game.tap(arrowOnScreen(game, "road"));
  game.waitSeconds(1);
  EXPECT_EQ(Scene::name(), baseScene);
  EXPECT_NEAR(game.x(), 18, 0.11f);
  game.tap(arrowOnScreen(game, "road"));
  game.until("main_b1", 20);
}

// The camera follows him, and moves the arrow from under the finger long before he is in its range.
TEST(Vyr1Travel, ARoadHeldFromAfarIsTakenOnArrival) {
  Vyr1Game game;
  game.standIn(baseScene, 12);
  game.press(arrowOnScreen(game, "road"));
  game.until("main_b1", 300);
}

// Pressed where he saw it a moment ago, while he walked on and the camera carried it away.
TEST(Vyr1Travel, ARoadPressedWhereItWasJustSeenIsTakenOnArrival) {
  Vyr1Game game;
  game.standIn(baseScene, 12);
  game.tap(game.onScreen({game.x() - 6, 0}));
  game.wait(10);
  const Vec2 seen = arrowOnScreen(game, "road");
  game.wait(15);
  ASSERT_FALSE(Pointer::at(seen));
  game.press(seen);
  game.until("main_b1", 400);
}

// The camera follows him and carries the road's arrow under a finger held a little ahead at its height.
TEST(Vyr1Travel, AFingerThatWalksHimPastARoadLeavesItsArrowAlone) {
  Vyr1Game game;
  game.standIn(baseScene, -4);
  const Object& arrow = *move::serchTag(game.player().object(), "road");
  ASSERT_NEAR(arrow.x(), -11, 0.5f);
  game.press(game.onScreen({game.x() - 1.5f, arrow.y()}));
  EXPECT_TRUE(game.waitFor([&] { return game.x() < -13 || Scene::name() != baseScene; }, 300));
  game.release();
  EXPECT_EQ(Scene::name(), baseScene);
}

TEST(Vyr1Travel, AChangeBegunByAnEdgesArrowFinishesDespiteAPickUp) {
  Vyr1Game game;
  game.standIn("main_a1", 40);
  game.tap(arrowOnScreen(game, "road2"));
  game.afterEachStep = [] { item::itemp = 10; };
  game.until("main_a2", 20);
}

// As in the other episode, the finger held on the way on holds on the way he went; lifted, it stops him.
TEST(Vyr1Travel, AFingerHeldOnAnEdgesArrowWalksHimOnThroughTheNextArea) {
  Vyr1Game game;
  game.standIn("main_a1", 40);
  game.press(arrowOnScreen(game, "road2"));
  game.until("main_a2", 300);
  const float arrived = game.x();
  game.waitSeconds(1);
  const float walked = game.x() - arrived;
  game.release();
  game.waitSeconds(1);
  EXPECT_GT(walked, 1);
  EXPECT_EQ(Scene::name(), "main_a2");
}

// The camera stops at the area's end with the way out under the screen's side, past where a finger can go.
TEST(Vyr1Travel, AFingerHeldAtTheScreensSideWalksHimOffTheEndBelowIt) {
  Vyr1Game game;
  game.standIn("main_b2", -4);
  game.press({60, 480});
  game.until("main_b1", 300);
}

// Let go at once, the finger at the side leaves him under it, short of the way out.
TEST(Vyr1Travel, AFingerLiftedAtTheScreensSideLeavesHimInTheArea) {
  Vyr1Game game;
  game.standIn("main_b2", -4);
  Vyr1Game::clearCreatures();
  game.press({60, 480});
  game.wait(20);
  game.release();
  game.waitSeconds(3);
  EXPECT_EQ(Scene::name(), "main_b2");
  EXPECT_LE(std::abs(game.x() - Camera::main()->screenToWorld({60, 480}).x), 0.2f);
}

// A press on a button ends the walk or the drive under way, rather than letting it go on once let go.
TEST(Vyr1Travel, APressOnAButtonEndsTheWalkOrTheDriveUnderWay) {
  for (const bool riding : {false, true}) {
    inOwnProcess([&] {
      SCOPED_TRACE(riding ? "riding" : "on foot");
      Vyr1Game game;
      riding ? game.rideIn("main_b2", 20) : game.standIn("main_b2", 20);
      Vyr1Game::clearCreatures();
      game.tap(Vec2{900, 480});
      game.wait(10);
      game.hold("tab", 5);
      const float stopped = game.x();
      game.tap("tab");
      game.waitSeconds(1);
      EXPECT_EQ(game.x(), stopped);
    });
  }
}

// Away from the ends the camera follows him on, so a tap at either side walks him there and no farther.
TEST(Vyr1Travel, ATapAtTheScreensSideAwayFromTheEndsWalksHimOnlyThere) {
  Vyr1Game game;
  game.standIn("main_b2", 30);
  Vyr1Game::clearCreatures();
  for (const float side : {60.f, Screen::width - 60}) {
    const float tapped = Camera::main()->screenToWorld({side, 480}).x;
    game.tap(Vec2{side, 480});
    game.waitSeconds(3);
    EXPECT_FLOAT_EQ(game.x(), tapped) << "tapped at " << side;
  }
}

TEST(Vyr1Travel, WallsShoresAndTheCliffStopWhomTheyShould) {
  struct Barrier {
    const char* scene;
    bool riding;
    float from;
    Facing way;
    float stopsAt;
  };
  for (const Barrier barrier :
       {Barrier{"main_b3", false, 42, Facing::Right, 44.5f},
        Barrier{"main_b3", true, 41, Facing::Right, 42.89f},
        Barrier{"main_c2", false, 35, Facing::Left, 31.95f}, Barrier{"main_c2", false, -5, Facing::Right, -4},
        Barrier{"main_b7", true, 0, Facing::Right, 5}, Barrier{"main_b7", true, 11, Facing::Left, 9},
        Barrier{"main_b7", false, 11, Facing::Left, 9}}) {
    inOwnProcess([&] {
      Vyr1Game game;
      barrier.riding ? game.rideIn(barrier.scene, barrier.from) : game.standIn(barrier.scene, barrier.from);
      push(game, barrier.way, 1.5f);
      EXPECT_NEAR(game.x(), barrier.stopsAt, 0.21f) << barrier.scene << " from " << barrier.from;
    });
  }
}

// The buggy and all that it shows, in the field's units.
Rect drawnBuggy() {
  std::optional<Rect> drawn;
  for (const Ref<Sprite>& picture : Scene::findAll<Sprite>()) {
    if (!picture->running() || !picture->object().getInParents<buggy>()) continue;
    const Rect box = picture->bounds();
    drawn =
        drawn ? Rect::between({std::min(drawn->x, box.x), std::min(drawn->y, box.y)},
                              {std::max(drawn->max().x, box.max().x), std::max(drawn->max().y, box.max().y)})
              : box;
  }
  return drawn.value_or(Rect{});
}

// Where the camera stops short of an end's wall, the buggy driven to it stops whole on the screen.
TEST(Vyr1Travel, TheBuggyStopsWholeOnTheScreenAtAnEndsWall) {
  Vyr1Game game;
  game.keepAlive();
  int walls = 0;
  for (const Area& area : allAreas()) {
    for (const Facing end : {Facing::Left, Facing::Right}) {
      if (area.exitAt(end)) continue;
      ++walls;
      game.rideIn(area.name, (area.left.x + area.right.x) / 2);
      Vyr1Game::clearCreatures();
      push(game, end, 15);
      game.wait(30);
      const Rect view = Camera::main()->view(), buggy = drawnBuggy();
      EXPECT_TRUE(buggy.x >= view.x && buggy.max().x <= view.max().x)
          << area.name << (end == Facing::Left ? ", left" : ", right") << ": the buggy [" << buggy.x << ", "
          << buggy.max().x << "] in the view [" << view.x << ", " << view.max().x << "]";
    }
  }
  EXPECT_GT(walls, 10);
}

TEST(Vyr1Travel, TheBuggyComesDownASlopeToTheGround) {
  Vyr1Game game;
  game.rideIn("main_a_cave", 42);
  game.walkTo(30);
  EXPECT_NEAR(game.car().pos.y, -2.3f, 0.01f);
}

TEST(Vyr1Travel, ShakesLeaveTheCameraWhereItBelongs) {
  Vyr1Game game;
  game.standIn("main_a1", 20);
  for (int blow = 0; blow < 10; ++blow) {
    cameramove::shake(0.3f, 0.3f);
    game.wait(5);
  }
  game.wait(30);
  EXPECT_NEAR(Camera::main()->object().y(), 0, 0.001f);
}

TEST(Vyr1Buggy, IsChargedWithAPackAndCarriesItsPinOnlyWhileParked) {
  Vyr1Game game;
  game.standIn("main_b5", 9);
  game.tap("ridebtn");
  EXPECT_TRUE(game.shows("no battery of the buggy"));
  game.tapWhenShown("alertClose");
  game.tap("chargebtn");
  EXPECT_TRUE(game.shows("short of the battery"));
  game.tapWhenShown("alertClose");

  Inventory::itemupdate(ItemId::BatteryPackS, Inventory::Change::Add);
  game.tap("chargebtn");
  EXPECT_TRUE(Scene::find("menu"));
  game.tap("menubtn");
  buggy::BatteryRC(0.6f);
  game.tapWhenShown("ridebtn");
  game.wait(50);
  EXPECT_FALSE(game.control("getoffbtn"));
  game.tapWhenShown("getoffbtn");
  EXPECT_EQ(mappop::pin.size(), 1u);
  game.tapWhenShown("ridebtn");
  EXPECT_TRUE(mappop::pin.empty());
}

TEST(Vyr1Buggy, AnEmptyBatteryPutsTheDriverOutOnlyOnLand) {
  Vyr1Game game;
  game.rideIn("main_d6", 20);
  buggy::buggybattery = 0.01f;
  game.waitSeconds(7);
  EXPECT_TRUE(playerRides());
  EXPECT_FALSE(game.control("getoffbtn"));
  game.walkTo(35);
  EXPECT_TRUE(game.waitFor([] { return !playerRides(); }, 190));
}

// To the shore of whichever side of the water he stands on.
TEST(Vyr1Buggy, IsTowedAshoreOnceThePlayerCannotReachIt) {
  struct Case {
    const char* buggyScene;
    float buggyX;
    const char* playerScene;
    float playerX;
    const char* foundIn;
    float foundAt;
  };
  for (const Case one :
       {Case{"main_c2", -8, "main_c1", 5, "main_c2", 34}, Case{"main_c2", -8, "main_c3", 5, "main_c2", -8},
        Case{"main_c2", -8, "main_c2", -10, "main_c2", -8}, Case{"main_c3", -8, "main2", 9, "main_c2", 34},
        Case{"main_c3", -8, "main_c2", -10, "main_c3", -8}, Case{"main_d6", -8, "main2", 9, "main_d6", 34},
        Case{"main_c2", 36, "main_c2", -10, "main_c2", -6.05f},
        Case{"main_c2", 36, "main_c3", 5, "main_c2", -6.05f},
        Case{"main_c4", -7, "main_c2", 36, "main_c2", 34}, Case{"main_c4", -7, "main_c4", 5, "main_c4", -7},
        Case{"main_b1", 5, "main_d6", -20, "main_d6", -16.37f}}) {
    inOwnProcess([&] {
      Vyr1Game game;
      SaveData::SetString(keyOf(KEY::initBuggyScene), one.buggyScene);
      SaveData::SetVector2(keyOf(KEY::initBuggyPos), {one.buggyX, -2.3f});
      buggy::buggybattery = 1;
      buggy::saveBattery();
      game.standIn(one.playerScene, one.playerX);
      SCOPED_TRACE(fmt::format("{} at {}, the player in {} at {}", one.buggyScene, one.buggyX,
                               one.playerScene, one.playerX));
      EXPECT_EQ(SaveData::GetString(keyOf(KEY::initBuggyScene)), one.foundIn);
      EXPECT_NEAR(game.car().pos.x, one.foundAt, 0.001f);
      if (Scene::name() != one.foundIn) return;
      const bool towed = one.foundIn != std::string(one.buggyScene) || one.foundAt != one.buggyX;
      const mappoint& nearest = *move::serchTag(game.car().object(), "mappoint")->get<mappoint>();
      const auto pin =
          std::ranges::find(mappop::pin, "pin4", [](const Ref<Object>& one) { return one->name; });
      if (towed) {
        ASSERT_NE(pin, mappop::pin.end());
        EXPECT_EQ(mappop::pinpos[pin - mappop::pin.begin()], (Vec2{float(nearest.x), float(nearest.y)}))
            << "its pin is on its cell";
      }
      game.walkTo(game.car().pos.x);
      game.tapWhenShown("ridebtn");
      EXPECT_TRUE(playerRides()) << "he reaches it";
    });
  }
}

// Where no road leads on, the buggy drives up to the area's end, under the screen's edge, since the camera
// stops short of it: there he gets out, and in again.
TEST(Vyr1Buggy, ItsButtonsLieWholeOnTheScreenAtAClosedEndOfTheArea) {
  Vyr1Game game({.english = false});
  game.keepAlive();
  for (const char* scene : {"main_d4", "main_b4"}) {
    for (const Facing end : {Facing::Left, Facing::Right}) {
      const Area& area = *findArea(scene);
      if (area.exitAt(end)) continue;
      const std::string where =
          fmt::format("{} at its {} end", scene, end == Facing::Left ? "left" : "right");
      game.rideIn(scene, area.arrival(end).x);
      Vyr1Game::clearCreatures();
      const auto watch = [&](const char* doing, int steps) {
        for (int step = 0; step < steps; ++step) {
          game.wait(1);
          EXPECT_THAT(offTheScreen(game), testing::IsEmpty()) << where << ", " << doing << ", step " << step;
        }
      };
      game.press({end == Facing::Left ? 2.f : 1136.f, 600});
      watch("driving", 120);
      game.release();
      game.tap("getoffbtn");
      watch("getting out", 40);
      game.tap("ridebtn");
      watch("getting in", 40);
    }
  }
}

// The camera keeps him in the middle, so that from the ship's ends the row of buttons would run off the
// screen.
TEST(Vyr1Ship, ItsButtonsLieWholeOnTheScreenFromEitherEndOfTheShip) {
  Vyr1Game game;
  for (const float x : {-4.9f, 4.9f}) {
    game.standIn(baseScene, x);
    game.wait(30);
    for (const char* name : {"Kyouka", "Kakou", "Souko"}) {
      const auto button = game.control(name);
      ASSERT_TRUE(button) << name << " at " << x;
      EXPECT_GE(button->box.x, 24) << name << " at " << x;
      EXPECT_LE(button->box.max().x, Screen::width - 24) << name << " at " << x;
    }
  }
}

TEST(Vyr1Ship, TakesTheDriverOutAndIntoTheChosenFacility) {
  Vyr1Game game;
  game.rideIn(baseScene, 9);
  EXPECT_FALSE(game.control("Kakou"));
  buggy::buggybattery = 0.2f;
  game.walkTo(0);
  game.tapWhenShown("Kakou");
  game.until(characterset::sceneName, 60);
  EXPECT_EQ(characterset::mode, characterset::Mode::Processing);
  game.resume();
  EXPECT_FALSE(playerRides());
  EXPECT_NEAR(game.x(), 0, 0.4f);
  EXPECT_EQ(buggy::buggybattery, 1);
}

// The row fades as the buggy rolls out of the ship's reach: a tap on a button as it goes is a tap on it,
// though it is gone by the lift.
TEST(Vyr1Ship, AButtonTappedAsTheBuggyRollsPastIsPressed) {
  Vyr1Game game;
  game.rideIn(baseScene, 3);
  const auto shown = [&] {
    const auto control = game.control("Kakou");
    return control ? ::Placement::of(*control->object)->alpha : 0.f;
  };
  ASSERT_TRUE(game.waitFor([&] { return shown() == 1; }, 120));
  game.tap(game.onScreen({12, game.player().object().y()}));
  ASSERT_TRUE(game.waitFor([&] { return shown() < 0.7f; }, 300));
  ASSERT_GT(buggy::instance->object().x(), 3);
  game.press(game.control("Kakou")->tapPoint);
  ASSERT_TRUE(game.waitFor([&] { return shown() == 0; }, 30));
  game.release();
  game.until(characterset::sceneName, 60);
  EXPECT_EQ(characterset::mode, characterset::Mode::Processing);
}

}  // namespace

}  // namespace VYR1
