/*
 * Plays the game step by step and checks what a move between areas changes and what it must leave
 * alone: the background and climate, the player's place, the camera, the followers and the weather
 * effects. A test usually enters an area directly, sets up a situation, then walks, presses or
 * calls goTo and reads the result from GameManager's static state or the live scene. Waits count
 * steps and carry a limit, so a move that never comes fails the test rather than hanging it. A
 * press stays down until release, which several tests depend on.
 */
#include "common/save_data.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "platform/ui/pointer.h"
#include "support/vyr2_game.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/next_area.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using enum AreaList;

// The point holds only for this moment, since the camera moves the arrow across the screen. A
// missing arrow is recorded as a failure without ending the test, so the return must not read past
// the end and gives an empty point instead.
Vec2 arrowOnScreen(Vyr2Game& game, Exit exit) {
  const auto shapes = Scene::findAll<Shape>();
  const auto arrow = std::ranges::find_if(
      shapes, [=](const Ref<Shape>& shape) { return shape->object().tag == arrowTag(exit); });
  EXPECT_NE(arrow, shapes.end());
  return arrow == shapes.end() ? Vec2{} : game.onScreen((*arrow)->bounds().centre());
}

class AreaMove : public testing::Test {
 protected:
  void SetUp() override { game.quietStory(); }

  static AreaController& areas() { return *GameManager::common_areaController; }
  // Returned by value, so a test can keep the resting position and compare it with a later one.
  static Vec3 camera() { return Camera::main()->object().position(); }

  // Walks him in NormalArea12 from `from` toward `to`, taken from its front trail, and after `walked` steps
  // presses where the trail's arrow stood `ago` steps before; the trail's x.
  float pressWhereTheArrowStood(float from, float to, int walked, int ago) {
    const float trail = planOf(NormalArea12).xOfCell(60);
    game.enter(NormalArea12, trail + from);
    game.clearCreatures();
    game.tap(game.onScreen({trail + to, game.player().object().y()}));
    // With walked 45 and ago 15 he walks 30 steps, the arrow's place is read, and he walks 15 more
    // before the press. walked must not be less than ago.
    game.wait(walked - ago);
    const Vec2 stood = arrowOnScreen(game, Exit::Front);
    game.wait(ago);
    // Shows that the arrow has left the point; otherwise the press would simply hit it where it is
    // now.
    EXPECT_NE(Pointer::at(stood).tag, arrowTag(Exit::Front));
    // The finger is still down on return, so the caller has to release it.
    game.press(stood);
    return trail;
  }

  Vyr2Game game;
};

TEST_F(AreaMove, AnAreaBringsItsBackgroundAndClimate) {
  const struct {
    AreaList area;
    std::string sky;
    bool planet, emergency;
  } cases[] = {{BaseCamp, "plain", true, false},
               {MonsterVillage, "wetland", true, false},
               {IceArea1, "glacier", true, false},
               {IceArea7, "glacier", true, true},
               {VolcanoArea9, "volcano", true, true},
               {RuinArea3, "ruins", true, false},
               {UnderGroundBossArea, "underground", false, false}};
  // One game runs through all the rows, so an entry must also undo the last one: RuinArea3 comes
  // after VolcanoArea9 and expects the emergency flag to be cleared.
  for (const auto& [area, sky, planet, emergency] : cases) {
    SCOPED_TRACE(enumName(area));
    game.enter(area);
    EXPECT_EQ(areas().backGroundSprite->picture.name(), "regions/" + sky + "/sky");
    EXPECT_EQ(areas().planetSprite->object().active(), planet);
    EXPECT_EQ(GameManager::emergencyTemperatureFlag, emergency);
    EXPECT_EQ(
        std::ranges::count_if(areas().areaSettings, [](auto& row) { return row.visibleArea->active(); }), 1);
  }
}

// That frame is drawn before anything starts, under the cover, and makes the pictures that it shows.
TEST_F(AreaMove, TheSceneIsFirstDrawnWithTheSkyOfTheSavedArea) {
  SaveData::SetClass(SaveKey::saveGameStatus, SaveGameStatus{.area = IceArea1});
  Scene::load("Main_VYR2");
  game.wait(1);
  ASSERT_EQ(Scene::name(), "Main_VYR2");
  EXPECT_EQ(Scene::find<AreaController>()->backGroundSprite->picture.name(), "regions/glacier/sky");
}

TEST_F(AreaMove, ASideExitWaitsUntilTheGameIsBackInMain) {
  game.enter(NormalArea1);
  GameManager::gameState = GameState::MenuOpen;
  // Puts him near the left end while the menu is open. He is not moved again, so the later change
  // of area comes from the return to Main alone.
  game.player().playerPosition.x = game.plan().left() + 1.5f;
  game.wait(30);
  EXPECT_EQ(GameManager::area, NormalArea1);

  GameManager::gameState = GameState::Main;
  game.wait(30);
  EXPECT_EQ(GameManager::area, BaseCamp);
  EXPECT_EQ(game.player().playerDirection, PlayerDirection::left);
  EXPECT_NEAR(Camera::main()->view().max().x, game.plan().right() + 0.2f, 0.01f);
}

TEST_F(AreaMove, ATrailIsTakenOnlyByItsArrow) {
  const float trail = planOf(NormalArea1).xOfCell(69);
  game.enter(NormalArea1, trail - 3);
  // Walks from 3 before the trail to 3 beyond it. If crossing were enough to take it, he would
  // already be in NormalArea8 and miss the target.
  EXPECT_TRUE(game.walkTo(trail + 3));
  EXPECT_TRUE(game.goTo(NormalArea8));
  EXPECT_FLOAT_EQ(game.player().object().x(), game.plan().arrivalX(*game.plan().exitTo(NormalArea1)));
}

// The camera follows him, and moves the arrow from under the finger long before he is there.
TEST_F(AreaMove, AnArrowHeldFromAfarIsTakenOnArrival) {
  const float trail = planOf(NormalArea1).xOfCell(69);
  game.enter(NormalArea1, trail - 5);
  game.clearCreatures();
  game.press(arrowOnScreen(game, Exit::Front));
  EXPECT_TRUE(game.waitFor([] { return GameManager::area == NormalArea8; }, 400));
  game.release();
}

// He comes out beside the arrow back, under the finger that is still held on the one that he took.
TEST_F(AreaMove, AnArrowHeldOnTakesHimOnceAndLeavesHimWhereHeComesOut) {
  const float trail = planOf(NormalArea12).xOfCell(60);
  game.enter(NormalArea12, trail + 3);
  game.clearCreatures();
  game.press(arrowOnScreen(game, Exit::Front));
  ASSERT_TRUE(game.waitFor([] { return GameManager::area == NormalArea11; }, 300));
  // The area changes before the game is back in Main, so his place is read only after both waits.
  ASSERT_TRUE(game.waitFor([] { return GameManager::gameState == GameState::Main; }, 200));
  const float cameOut = game.player().object().x();
  game.wait(200);
  EXPECT_EQ(GameManager::area, NormalArea11);
  EXPECT_FLOAT_EQ(game.player().object().x(), cameOut);
  game.release();
}

// A finger held on an end's arrow holds the way off that end, and so the way on through the next area.
TEST_F(AreaMove, AFingerHeldOnASideArrowWalksHimOnThroughTheNextArea) {
  game.enter(NormalArea1, planOf(NormalArea1).right() - 6);
  game.clearCreatures();
  const Vec2 finger = arrowOnScreen(game, Exit::Right);
  game.press(finger);
  ASSERT_TRUE(game.waitFor(
      [] { return GameManager::area == NormalArea2 && GameManager::gameState == GameState::Main; }, 400));
  const float cameIn = game.player().object().x();
  // Repeats the finger's position without lifting it, so the walk through the new area comes from
  // the same press.
  for (int step = 0; step < 60; ++step) game.move(finger);
  EXPECT_GT(game.player().object().x(), cameIn + 3);
  game.release();
}

// Pressed where he saw it a moment ago, while he walked on and the camera carried it away.
TEST_F(AreaMove, AnArrowPressedWhereItWasJustSeenIsTakenOnArrival) {
  pressWhereTheArrowStood(2, 8, 45, 15);
  EXPECT_TRUE(game.waitFor([] { return GameManager::area == NormalArea11; }, 400));
  game.release();
}

// A finger that lands where the arrow passed, on its way across the screen, half a second ago only walks: it
// aimed there to walk on, and a finger held at the screen's edge would take an arrow it never meant.
TEST_F(AreaMove, APressWhereTheArrowPassedHalfASecondAgoOnlyWalks) {
  // He starts 5 to the right and heads for 8 to the left. The arrow is read after 5 steps and its
  // place pressed after 37, when it is 32 steps old.
  const float trail = pressWhereTheArrowStood(5, -8, 37, 32);
  EXPECT_TRUE(game.waitFor([&] { return game.player().object().x() < trail - 2; }, 200));
  EXPECT_EQ(GameManager::area, NormalArea12);
  game.release();
}

// The camera follows him and carries the trail's arrow under a finger held a little ahead at its height.
TEST_F(AreaMove, AFingerThatWalksHimPastATrailLeavesItsArrowAlone) {
  const float trail = planOf(NormalArea12).xOfCell(60);
  game.enter(NormalArea12, trail + 5);
  game.clearCreatures();
  const Vec3 at = game.player().object().position();
  game.press({game.onScreen({at.x - 1.5f, at.y}).x, arrowOnScreen(game, Exit::Front).y});
  // Also ends if the trail is taken, so a wrong move shows at once; the last check tells the two
  // outcomes apart.
  EXPECT_TRUE(game.waitFor(
      [&] { return game.player().object().x() < trail - 3 || GameManager::area != NormalArea12; }, 300));
  game.release();
  EXPECT_EQ(GameManager::area, NormalArea12);
}

TEST_F(AreaMove, ARiderTakesTrailsUnlessSomethingClingsAndNeverReachesTheRuinsDoor) {
  const AreaPlan& ruin = planOf(RuinArea1);
  const float trail = ruin.xOfCell(54);
  // Saved before the area is entered, so that the buggy stands at the trail when he arrives.
  SaveData::SetClass(
      SaveKey::saveBuggyStatus,
      SaveBuggyStatus{.buggyPosition = ruin.standing(trail) + Vec2{0, 0.64374f}, .area = RuinArea1});
  game.enter(RuinArea1, trail);
  game.waitSeconds(0.5f);
  game.tap("RideButton");
  EXPECT_FALSE(game.walkTo(ruin.left()));
  EXPECT_NEAR(game.player().object().x(), ruin.left() + 9, 0.25f);

  ASSERT_TRUE(game.walkTo(trail));
  // One entry is enough to block the trail. He stands at it already, so the list is the only thing
  // that changes between the refusal and the move.
  GameManager::snails_buggyAdhesionList.emplace_back();
  game.wait(1);
  EXPECT_FALSE(Scene::find<NextArea>("ToRuinArea2")->nextAreaFlag);
  GameManager::snails_buggyAdhesionList.clear();
  ASSERT_TRUE(game.goTo(RuinArea2));
  EXPECT_TRUE(GameManager::playerIsRiding());
  // The map's y runs against the plan's rows: row 28 would give 128 - 28 = 100.
  EXPECT_EQ(GameManager::mapManager->mapY, 128 - game.plan().row);
}

TEST_F(AreaMove, TakingGilbertPastTheFlagsCostsYelenaUnlessAnikKeepsWatch) {
  const struct {
    Buddy buddy;
    AreaList to;
    bool anikAwake, anikDead, lost;
  } cases[] = {{Buddy::Gilbert, NormalArea8, false, false, true},
               {Buddy::Gilbert, NormalArea8, true, false, false},
               {Buddy::Gilbert, NormalArea8, true, true, true},
               {Buddy::Yelena, NormalArea8, false, false, false},
               {Buddy::Gilbert, BaseCamp, false, false, false}};
  // She is lost only when Gilbert goes to NormalArea8 and Anik is either not awake or dead. The
  // flags are set afresh in each round, or a loss in one would carry over to the next.
  for (const auto& [buddy, to, anikAwake, anikDead, lost] : cases) {
    EventFlag::Set(EventFlagList::DEAD_YELENA, false);
    EventFlag::Set(EventFlagList::REVIVAL_ANIK, anikAwake);
    EventFlag::Set(EventFlagList::DEAD_ANIK, anikDead);
    game.enter(NormalArea1);
    game.waitSeconds(1);
    GameManager::followBuddy = buddy;
    ASSERT_TRUE(game.goTo(to));
    EXPECT_EQ(EventManager::CheckFlag(EventFlagList::DEAD_YELENA), lost)
        << enumName(to) << anikAwake << anikDead;
  }
}

TEST_F(AreaMove, LayersStayPutOnlyIfOneReturnsByTheSameExit) {
  game.enter(NormalArea1);
  const Ref<Object> back = areas().settingOf(NormalArea1)->back;
  ASSERT_TRUE(game.goTo(NormalArea8));
  const float drifted = back->localPosition.x;
  ASSERT_TRUE(game.goTo(NormalArea1));
  EXPECT_NEAR(back->localPosition.x, drifted, 0.1f);
  // Without a real drift, the comparison above would pass even if the layer had been reset to 0.
  EXPECT_GT(std::abs(drifted), 0.2f);

  ASSERT_TRUE(game.goTo(BaseCamp));
  // Gives Front as the exit for NormalArea1, while he returns from BaseCamp at its left end. The
  // exits differ, so the layer must start again at 0.
  areas().SetAreaData(NormalArea1, Exit::Front);
  ASSERT_TRUE(game.goTo(NormalArea1));
  EXPECT_NEAR(back->localPosition.x, 0, 0.1f);
}

TEST_F(AreaMove, ShakesShareOneOriginAndEndWithAMove) {
  game.enter(NormalArea1);
  const Vec3 rest = camera();
  GameManager::cameraShake->Shake(0.25f, 0.1f);
  game.wait(5);
  EXPECT_NE(camera(), rest);
  // Starts while the camera is off its rest. If this shake took that displaced place as its
  // origin, the camera would settle there and the exact comparison of y would fail.
  GameManager::cameraShake->Shake(0.25f, 0.1f);
  game.wait(30);
  EXPECT_EQ(camera().y, rest.y);

  GameManager::cameraShake->Shake(2, 0.2f);
  ASSERT_TRUE(game.goTo(BaseCamp));
  game.waitSeconds(2);
  EXPECT_NEAR(camera().y, game.plan().origin.y, 0.001f);
}

TEST_F(AreaMove, ASandstormBlindsTheMinimapBlowsOverAndEndsAtTheDesertsEdge) {
  game.enter(DesertArea1);
  game.clearCreatures();
  const auto blinded = [] { return areas().mapNoiseEffect->active(); };
  game.waitSeconds(9);
  EXPECT_FALSE(GameManager::sandStormFlag);
  // The limits are seconds times sixty steps. The storm must come within 23 seconds of the first
  // 9, still blow 18 seconds later and be over within 14 more.
  ASSERT_TRUE(game.waitFor(blinded, 23 * 60));
  game.waitSeconds(18);
  EXPECT_TRUE(blinded());
  ASSERT_TRUE(game.waitFor([] { return !areas().desertEffect->active(); }, 14 * 60));
  EXPECT_FALSE(blinded());

  ASSERT_TRUE(game.waitFor(blinded, 42 * 60));
  // Leaves in the middle of the second storm, so the move itself has to clear the noise, the flag
  // and the effect.
  ASSERT_TRUE(game.goTo(NormalArea9));
  EXPECT_FALSE(blinded() || GameManager::sandStormFlag || areas().desertEffect->active());
}

TEST_F(AreaMove, SnowDoesNotFollowAWarpIntoTheDesert) {
  game.enter(IceArea2);
  const Ref<Object> snow = areas().settingOf(IceArea2)->areaEffect;
  ASSERT_TRUE(snow->active());
  // Changes the area without entering it, so SettingAreaObject alone must switch off the snow of
  // the area left behind.
  GameManager::area = DesertArea1;
  areas().SettingAreaObject();
  EXPECT_FALSE(snow->active());
}

TEST_F(AreaMove, TheHazeHangsAsLongAsAGasVentStands) {
  game.enter(PoisonAArea1);
  EXPECT_TRUE(areas().poisonAEffect->active());
  EXPECT_TRUE(GameManager::poisonDamageFlag);
  ASSERT_TRUE(game.goTo(NormalArea7));
  EXPECT_FALSE(areas().poisonAEffect->active() || GameManager::poisonDamageFlag);
  // No vent has been removed, so the haze that went out on leaving must be back on return.
  ASSERT_TRUE(game.goTo(PoisonAArea1));
  EXPECT_TRUE(areas().poisonAEffect->active());
}

}  // namespace
}  // namespace VYR2
