/*
 * Taps a crew member from far off and checks that the player walks up, stops at talking distance,
 * facing them and not standing inside them, and that a second tap starts the talk. The cases
 * differ in the person and in the distance walked.
 */
#include "platform/scene/shape.h"
#include "story_stages.h"

namespace VYR2::Stages {
namespace {

// The name of the person's object, and the x at which the player enters the camp.
struct Meeting {
  const char* who;
  float from;
};

// A short tap on one of the crew from out of their reach: the finger has lifted long before he is there.
class CrewTappedFromAfar : public testing::TestWithParam<Meeting> {};
// Named by index, because two cases share a person and test names must differ.
INSTANTIATE_TEST_SUITE_P(Story, CrewTappedFromAfar,
                         testing::Values(Meeting{"gilbertAtShip", 7}, Meeting{"yelenaAtShip", 7},
                                         Meeting{"yelenaAtShip", 25}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(CrewTappedFromAfar, BringsThePlayerBesideThemAndATapThereTalks) {
  const auto [who, from] = GetParam();
  StoryGame game(repaired);
  game.enter(BaseCamp, from);
  game.waitSeconds(1);
  const Object& person = *Scene::find(who);
  const Vec2 chest = person.position().xy() + Vec2{0, 1};
  game.tap(game.onScreen(chest));
  EXPECT_TRUE(game.waitFor([] { return StoryGame::player().playerState == PlayerState::stay; }, 300));
  const Rect body = game.player().object().get<Shape>()->bounds();
  // The person's shape sits on a child that bears the same name.
  EXPECT_FALSE(body.overlaps(person.findChild(who)->get<Shape>()->bounds()));
  EXPECT_NEAR(std::abs(body.centre().x - person.x()), PlayerController::meetingDistance, 0.1f);
  EXPECT_EQ(game.player().playerDirection,
            person.x() > body.centre().x ? PlayerDirection::right : PlayerDirection::left);
  // Worked out afresh, because the camera has moved along with him since the first tap.
  game.tap(game.onScreen(chest));
  EXPECT_TRUE(game.playOut());
}

}  // namespace
}  // namespace VYR2::Stages
