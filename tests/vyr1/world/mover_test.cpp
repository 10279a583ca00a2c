#include <set>

#include "support/vyr1_game.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/vein.h"

namespace VYR1 {
namespace {

// In "main_a1" a star leaf grows at x 17 and a vein stands at x 12.
constexpr float leafX = 17, veinX = 12;

float standing() { return move::movemode == MoveMode::Riding ? Vyr1Game::car().object().x() : Vyr1Game::x(); }

class Vyr1DigHeld : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(OnFootAndRiding, Vyr1DigHeld, testing::Bool());

// The button leaves as the vein runs out, and the finger that held it lies on the field then.
TEST_P(Vyr1DigHeld, OnAfterTheVeinRunsOutWalksNowhere) {
  Vyr1Game game;
  GetParam() ? game.rideIn("main_a1", veinX - 1) : game.standIn("main_a1", veinX - 1);
  game.hold("pickelBtnDown", 4 * 60 + 90);
  EXPECT_FALSE(game.control("pickelBtnDown"));
  EXPECT_EQ(standing(), veinX - 1);
}

TEST(Vyr1Finger, APressBegunOnAControlNeverWalks) {
  Vyr1Game game;
  game.standIn("main_a1", veinX);
  game.press(game.control("menubtn")->tapPoint);
  game.move(game.onScreen({veinX + 4, game.player().object().y()}));
  game.wait(60);
  game.release();
  game.wait(2);
  EXPECT_EQ(game.x(), veinX);
}

// A finger held to keep him going lies ahead of him by as far as the camera keeps it: lifted, it stops him
// where he is, as he walked past the ship's buttons that had come up for him. A tap goes on to its point.
TEST(Vyr1Finger, ALiftedHoldStopsHimWhereATapWouldHaveLedHimOn) {
  for (const bool riding : {false, true}) {
    SCOPED_TRACE(riding ? "riding" : "on foot");
    Vyr1Game game;
    riding ? game.rideIn("main_a1", 5) : game.standIn("main_a1", 5);
    expectALiftedHoldStopsButATapGoesOn(game, standing);
  }
}

// The camera, catching up with him as he turns, would carry the point under the finger past the leaf.
TEST(Vyr1Finger, ATapOnAPickUpBehindHimBringsHimOntoIt) {
  Vyr1Game game;
  game.standIn("main_a1", leafX - 2);
  game.walkTo(leafX - 3);
  game.waitSeconds(1);
  const Ref<Object> leaf = Scene::find("item_a1_lf3");
  game.press(game.onScreen(leaf->position().xy()));
  game.wait(8);
  game.release();
  EXPECT_TRUE(game.waitFor([&] { return !leaf; }, 200));
}

// The finger's aim stays on the leaf after he is there; he stood on it turning to and fro every frame.
TEST(Vyr1Finger, HeldOnAPickUpHeStandsOnItFacingOneWay) {
  Vyr1Game game;
  game.standIn("main_a1", leafX - 2);
  game.press(game.onScreen(Scene::find("item_a1_lf3")->position().xy()));
  game.wait(30);
  std::set<Facing> facings;
  for (int frame = 0; frame < 20; ++frame) {
    game.wait(1);
    facings.insert(game.player().muki);
    EXPECT_FLOAT_EQ(game.x(), leafX);
  }
  game.release();
  EXPECT_EQ(facings.size(), 1u);
}

}  // namespace
}  // namespace VYR1
