#include <set>

#include "support/vyr1_game.h"
#include "vyr1/world/map.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// Plays by pointer alone, but for life and batteries, which stay full.
class Journey : public Vyr1Game {
 public:
  std::set<std::string> visited;

  // Each word is a neighbour, or "<" or ">" for the far end of a scene that leads nowhere.
  void follow(std::initializer_list<std::string> steps) {
    for (const std::string& step : steps) {
      if (step == "<" || step == ">") {
        walkTo(currentArea()->arrival(step == "<" ? Facing::Left : Facing::Right).x);
      } else {
        goTo(step == "base" ? baseScene : "main_" + step);
      }
      visited.insert(Scene::name());
    }
  }

  void getIn() {
    walkTo(car().pos.x);
    tapWhenShown("ridebtn");
    ASSERT_TRUE(playerRides());
  }

  void getOut() {
    tapWhenShown("getoffbtn");
    wait(2);
    ASSERT_FALSE(playerRides());
  }

  void releasePad() {
    walkTo(currentArea()->pad->x);
    ASSERT_TRUE(waitFor([] { return warpSiteIn(Scene::name()).released(); }, 90));
  }

  // From the pad, which offers its map to a player who steps onto it.
  void warpBy(const std::string& button, const std::string& scene) {
    walkTo(currentArea()->pad->x - 3);
    walkTo(currentArea()->pad->x);
    tapWhenShown(button);
    tapWhenShown("yesbtnTap");
    until(scene, 60);
    settle();
    EXPECT_EQ(x(), currentArea()->pad->x);
  }
};

TEST(Vyr1Journey, ReachesEverySceneAndCompletesTheMap) {
  Journey game;
  game.resume();
  game.keepAlive();
  game.releasePad();

  // South, on foot: round the loop and down the cliff, then back for the buggy.
  game.follow({"b1", "b2"});
  game.releasePad();
  game.follow({"b3", ">", "b2", "b4", ">", "b5", "b6", "b7"});
  EXPECT_GT(game.player().pos.y, 4);
  game.follow({">"});
  EXPECT_LT(game.player().pos.y, -2.9f);
  game.follow({"b1", "b2", "b4", "b5"});
  game.getIn();
  game.follow({"b4", "b2", "b1", "base"});

  // West, through the first lake.
  game.follow({"c1", "c5", "c6", "<", "c5", "c1", "c2", "c4", "<", "c2", "c3", "<", "c2", "c1", "base"});

  // North, through the second.
  game.follow({"d1", "d2"});
  game.getOut();
  game.releasePad();
  game.getIn();
  game.follow(
      {"d3", "d4", "<", "d3", "d_cave", "d5", "d6", "<", "d5", "d7", "d8", "<", "d7", "d9", "d10", "<"});
  game.follow({"d9", "d7", "d5", "d_cave", "d3", "d2"});
  game.getOut();
  game.warpBy("warpBpointBtn", "main_b2");
  game.warpBy("warpKyotenBtn", baseScene);

  // East, on foot again.
  game.follow({"a1", "a2"});
  game.releasePad();
  game.follow({"a3", "a4", ">", "a3", "a5", "a6", ">", "a5", "a3", "a2", "a_cave", "a7", "a8", "a9"});
  EXPECT_LT(map::mapcompletion(), 100);
  game.follow({">"});
  EXPECT_EQ(map::mapcompletion(), 100);
  EXPECT_EQ(game.visited.size(), allAreas().size());

  game.follow({"a8", "a7", "a_cave", "a2"});
  game.warpBy("warpCpointBtn", "main_d2");
  EXPECT_TRUE(game.car().object().active()) << "the buggy stayed behind";
  game.warpBy("warpApointBtn", "main_a2");
  EXPECT_THAT(SaveData::GetList<int>(keyOf(KEY::goalclearedlist)), testing::IsSupersetOf({16, 17, 18, 19}));
}

}  // namespace

}  // namespace VYR1
