/*
 * Walks the whole map by pointer, depth first, and checks that exits join up and that the map
 * goals are met. `explore` crosses an area on its first visit, then leaves by each exit not yet
 * used, explores what lies behind it and comes back. `visited` keeps areas from being explored
 * twice, and `taken` records each passage with its direction.
 */
#include <fmt/format.h>

#include <set>

#include "support/vyr2_game.h"
#include "vyr2/actors/volcano_maguma.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/story/clear_condition_list.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

class WorldWalk : public testing::Test {
 protected:
  // Covers the area from end to end, then goes through each of its unused exits and comes back by it.
  void explore() {
    const AreaPlan& plan = game.plan();
    if (visited.insert(plan.area).second) {
      coolMagma();
      ASSERT_TRUE(game.walkTo(plan.xOfCell(plan.firstCell))) << whereabouts();
      ASSERT_TRUE(game.walkTo(plan.xOfCell(plan.lastCell))) << whereabouts();
    }
    for (const ExitPlan& exit : plan.exits) {
      // A passage used in either direction is skipped. This also keeps a deeper call from going
      // back through the exit it came in by, since its caller makes that return trip.
      if (taken.contains({exit.to, plan.area}) || taken.contains({plan.area, exit.to})) continue;
      take(exit.to);
      // A fatal assertion leaves just the function it is in, so the failure has to be asked for
      // after each call before walking on.
      if (!HasFatalFailure() && !visited.contains(exit.to)) explore();
      if (!HasFatalFailure()) take(plan.area);
      if (HasFatalFailure()) return;
    }
  }

  void take(AreaList to) {
    // Read before the walk, because `goTo` changes the current area.
    const AreaList from = GameManager::area;
    ASSERT_TRUE(game.goTo(to)) << "bound for " << enumName(to) << ", " << whereabouts();
    const Vec2 player = game.onScreen(game.player().object().position().xy());
    EXPECT_TRUE(player.x > 0 && player.x < 1138 && std::abs(player.y - 504.6f) < 1)
        << "out of view in " << enumName(to);
    taken.emplace(from, to);
  }

  std::string whereabouts() const {
    return fmt::format("in {} at x {}, {}, game state {}", enumName(GameManager::area),
                       game.player().object().x(), enumName(game.player().playerState),
                       static_cast<int>(GameManager::gameState));
  }

  static void coolMagma() {
    if (const Ref<VolcanoMaguma> magma = Scene::find<VolcanoMaguma>()) magma->object().setActive(false);
  }

  Vyr2Game game;
  std::set<AreaList> visited;
  std::set<std::pair<AreaList, AreaList>> taken;
};

TEST_F(WorldWalk, ThePointerLeadsThroughEveryExitToTheWholeMap) {
  game.quietStory();
  game.loadScene("Main_VYR2");
  game.wait(20);
  // Life and battery are refilled at each step, or the long walk could end in a game over.
  game.afterEachStep = [] {
    GameManager::life = GameManager::fullLife();
    GameManager::battery = GameManager::fullBattery();
  };

  ASSERT_NO_FATAL_FAILURE(explore());

  // Both directions count, so this is 81 passages, each used there and back.
  EXPECT_EQ(taken.size(), 162u);
  EXPECT_EQ(MapManager::GetMapCompletion(), 100);
  for (ClearConditionList goal :
       {ClearConditionList::CompletenessMap10, ClearConditionList::CompletenessMap50,
        ClearConditionList::CompletenessMap100, ClearConditionList::VisitUnderGround}) {
    EXPECT_TRUE(DeviceController::CheckGoalClear(goal)) << static_cast<int>(goal);
  }
}

}  // namespace
}  // namespace VYR2
