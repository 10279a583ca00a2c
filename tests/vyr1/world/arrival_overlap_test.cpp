#include <gmock/gmock.h>

#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/slider.h"
#include "scenes/vyr1/world/field_parts.h"
#include "support/overlaps.h"
#include "support/vyr1_game.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/vein.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/enemy_point.h"

// Wherever the player comes into an area, on foot or riding, and whatever passes over the screen then, a
// creature beside him included, no tappable thing lies on another.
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

std::vector<Arrival> arrivals() {
  std::vector<Arrival> found;
  for (const Area& from : allAreas()) {
    for (const Area::Exit& exit : from.exits) {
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

// A goal's banner, a tutorial on offer with its passing title and bubble, and three finds in the log, whose
// lower lines reach the side roads' arrows.
void raiseEverything() {
  SaveData::SetList(keyOf(KEY::tutorialVisible), std::vector<int>{});
  alertToTutorial(ItemTutorial::Radar);
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  for (const ItemId find : {ItemId::Ore, ItemId::Stone, ItemId::Fiber})
    itemlog::itemstring(find, Scene::create("source"));
}

// With every weapon owned, so that each of its buttons shows.
void openWeapons(Vyr1Game& game) {
  weaponbtn::gun = weaponbtn::knife = weaponbtn::stone = true;
  Scene::find<weapontab>("weapontab")->tab();
  game.waitFor([] { return Scene::find<weapontab>("weapontab")->mode == weapontab::Mode::Shown; }, 30);
}

// Each creature's life bar and, while it is roused, the "!" over its head.
std::vector<Overlay> creatureSigns(const Vyr1Game& game) {
  std::vector<Overlay> signs;
  for (const Ref<enemyAI>& creature : Scene::findAll<enemyAI>()) {
    const Object& bar = creature->slider->object();
    if (bar.active()) signs.push_back({creature->object().name + "'s life bar", onScreen(bar, bar.rect())});
    if (creature->warning->active())
      signs.push_back(
          {creature->object().name + "'s mark", onScreen(game, creature->warning->get<Sprite>()->bounds())});
  }
  return signs;
}

// In place of the area's own, a large creature a step ahead of him, toward the area's middle, roused and
// standing still.
void meetACreature() {
  constexpr float ahead = 2.5f;
  Vyr1Game::clearCreatures();
  const Area& area = *currentArea();
  const float x = Vyr1Game::x() + ((area.left.x + area.right.x) / 2 > Vyr1Game::x() ? ahead : -ahead);
  Ref<enemyAI> creature;
  Scene::build([&] { creature = addCreature({area, nullptr, nullptr}, "woo", x); });
  creature->setEnabled(false);
  creature->warning->setActive(true);
}

// Apart from each other and whole on the screen, the creature's signs included.
void expectClear(Vyr1Game& game, const std::string& when, Covering covering = Covering::Counts) {
  std::vector<Overlay> shown = passing();
  std::ranges::copy(creatureSigns(game), std::back_inserter(shown));
  expectApart(game, when, shown, covering);
  expectOnScreen(game, when, passing());
}

void expectApartThroughout(Vyr1Game& game, const std::string& where) {
  meetACreature();
  game.wait(2);
  expectClear(game, where);
  raiseEverything();
  game.wait(40);
  expectClear(game, where + ", as the tutorial's title passes");
  game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 360);
  expectClear(game, where + ", under the goal's banner");
  openWeapons(game);
  expectClear(game, where + ", with the weapons out", Covering::ByWindow);
  Scene::find<weapontab>("weapontab")->tabclose();
}

// Beside each vein and body that the area shows, whose button rises, on foot and riding.
void besideVeins(Vyr1Game& game, const std::string& area) {
  game.standIn(area, 0);
  std::vector<float> places;
  for (const Ref<btnScript>& button : Scene::findAll<btnScript>()) places.push_back(button->object().x());
  for (const float x : places) {
    for (const bool riding : {false, true}) {
      riding ? game.rideIn(area, x) : game.standIn(area, x);
      expectApartThroughout(game, fmt::format("{} at {}{}", area, x, riding ? ", riding" : ""));
    }
  }
}

// With one creature of the area, roused, at each of these places beside the player.
void expectSignsClear(Vyr1Game& game, const std::string& where, const Ref<enemyAI>& creature) {
  for (const float offset : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    creature->object().setX(Vyr1Game::x() + offset);
    creature->warning->setActive(true);
    game.wait(10);
    creature->warning->setActive(true);  // as its rousing would keep it
    expectApart(game, fmt::format("{}, a creature at {}", where, offset), creatureSigns(game));
  }
}

// Leaves only this creature of the area, and no point that makes more.
Ref<enemyAI> alone(const std::string& name) {
  for (const auto& point : Scene::findAll<enemypoint>()) point->object().destroy();
  Ref<enemyAI> kept;
  for (const Ref<enemyAI>& creature : Scene::findAll<enemyAI>()) {
    creature->object().name == name ? void(kept = creature) : creature->object().destroy();
  }
  return kept;
}

// Each creature of these areas, small and large, beside the dig button, the parked buggy's buttons and the
// rider's.
TEST(Vyr1Arrivals, ACreaturesSignsLeaveTheControlsClear) {
  Vyr1Game game;
  game.keepAlive();
  for (const char* area : {"main_a2", "main_a4", "main_a6"}) {
    game.standIn(area, 0);
    std::vector<float> veins;
    for (const Ref<btnScript>& button : Scene::findAll<btnScript>()) veins.push_back(button->object().x());
    std::vector<std::string> names;
    for (const Ref<enemyAI>& creature : Scene::findAll<enemyAI>()) names.push_back(creature->object().name);
    ASSERT_FALSE(names.empty()) << area;
    for (const std::string& name : names) {
      const auto besideHere = [&](const std::string& where) {
        const Ref<enemyAI> creature = alone(name);
        ASSERT_TRUE(creature) << where << ": no " << name;
        expectSignsClear(game, where + ", " + name, creature);
      };
      for (const float x : veins) {
        game.standIn(area, x);
        besideHere(fmt::format("{} at the vein at {}", area, x));
      }
      game.rideIn(area, 0);
      besideHere(fmt::format("{}, riding", area));
      game.tapWhenShown("getoffbtn");
      game.wait(30);
      besideHere(fmt::format("{}, beside the buggy", area));
    }
  }
}

// A creature beside him, on foot or at the buggy's wheel, raises its signs over his head, not onto it.
TEST(Vyr1Arrivals, ACreaturesSignsLeaveThePlayersHeadClear) {
  Vyr1Game game;
  game.keepAlive();
  for (const bool riding : {false, true}) {
    riding ? game.rideIn("main_a2", 0) : game.standIn("main_a2", 0);
    const Ref<enemyAI> creature = alone("enemy_a2_un1");
    ASSERT_TRUE(creature);
    for (const float offset : {-1.f, 0.f, 1.f}) {
      creature->object().setX(Vyr1Game::x() + offset);
      creature->warning->setActive(true);
      game.wait(10);
      const Mover& figure = riding ? static_cast<Mover&>(game.car()) : game.player();
      const Rect head = onScreen(game, figure.anim->object().get<Sprite>()->bounds());
      for (const Overlay& sign : creatureSigns(game)) {
        const Rect shared = sign.box.within(head);
        EXPECT_FALSE(shared.w > 0 && shared.h > 0)
            << sign.name << (riding ? " on the rider" : " on the walker") << ", the creature at " << offset;
      }
    }
  }
}

TEST(Vyr1Arrivals, NothingTappableLiesOnAnother) {
  Vyr1Game game;
  game.keepAlive();
  for (const Arrival& arrival : arrivals()) {
    game.arriveBy(*arrival.exit, arrival.riding);
    expectApartThroughout(game, arrival.name());
  }
  // Beside the ship, whose buttons show and at its end slide along, and where a side road's arrow passes
  // the screen's left edge under the weapon tab.
  const std::pair<const char*, float> places[] = {
      {baseScene, -3}, {baseScene, 0}, {baseScene, 3}, {baseScene, 4.5f}, {"main_b1", 32.73f}};
  for (const auto& [scene, x] : places) {
    game.standIn(scene, x);
    expectApartThroughout(game, fmt::format("{} at {}", scene, x));
  }
  for (const Area& area : allAreas()) besideVeins(game, area.name);
}

}  // namespace
}  // namespace VYR1
