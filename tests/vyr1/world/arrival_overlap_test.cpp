#include <gmock/gmock.h>

#include "support/overlaps.h"
#include "support/vyr1_game.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"

// Wherever the player comes into an area, on foot or riding, and whatever passes over the screen then, no
// tappable thing lies on another. VYR_EVERY_ARRIVAL=1 runs it over every arrival, and not a sample.
namespace VYR1 {
namespace {

struct Arrival {
  const Area* from;
  const Area::Exit* exit;
  bool riding;

  std::string name() const {
    return fmt::format("{} from {}{}", exit->to, from->name, riding ? ", riding" : "");
  }
};

// The side roads near the screen's edges, the ship, the base's pad and a cave.
bool sampled(const Area& from, const Area::Exit& exit) {
  static const std::set<std::pair<std::string, std::string>> sample{
      {"main_a1", "main2"}, {"main2", "main_a1"}, {"main2", "main_b1"},
      {"main_b1", "main2"}, {"main_d1", "main2"}, {"main_a4", "main_a3"}};
  return sample.contains({exit.to, from.name});
}

std::vector<Arrival> arrivals() {
  std::vector<Arrival> found;
  for (const Area& from : allAreas()) {
    for (const Area::Exit& exit : from.exits) {
      if (!everyArrival() && !sampled(from, exit)) continue;
      for (const bool riding : {false, true}) found.push_back({&from, &exit, riding});
    }
  }
  return found;
}

std::vector<Overlay> passing() {
  std::vector<Overlay> shown;
  const Tutorial& tutorial = *Tutorial::instance;
  if (tutorial.titlePasses())
    shown.push_back({"tutorial title", onScreen(*tutorial.AlertText, tutorial.AlertText->rect())});
  for (const Ref<itemlog>& log : Scene::findAll<itemlog>()) {
    for (const itemlog::Slot& slot : log->slots) {
      if (slot.logbase->active())
        shown.push_back({"pick-up log", onScreen(*slot.logbase, slot.logbase->rect())});
    }
  }
  return shown;
}

// A goal's banner, a tutorial on offer with its passing title and bubble, and a find in the log.
void raiseEverything() {
  SaveData::SetList(keyOf(KEY::tutorialVisible), std::vector<int>{});
  alertToTutorial(ItemTutorial::Radar);
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  itemlog::itemstring(ItemId::Ore, Scene::create("source"));
}

void expectApartThroughout(Vyr1Game& game, const std::string& where) {
  Vyr1Game::clearCreatures();
  expectApart(game, where, passing());
  raiseEverything();
  game.wait(40);
  expectApart(game, where + ", as the tutorial's title passes", passing());
  game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 360);
  expectApart(game, where + ", under the goal's banner", passing());
}

TEST(Vyr1Arrivals, NothingTappableLiesOnAnother) {
  Vyr1Game game;
  game.keepAlive();
  for (const Arrival& arrival : arrivals()) {
    game.arriveBy(*arrival.exit, arrival.riding);
    expectApartThroughout(game, arrival.name());
  }
  // Beside the ship, whose buttons show.
  for (const float x : {-3.f, 0.f, 3.f}) {
    game.standIn(baseScene, x);
    expectApartThroughout(game, fmt::format("{} at {}", baseScene, x));
  }
}

}  // namespace
}  // namespace VYR1
