/*
 * Clears one area of what he wants. harvest searches the scene afresh each round, picks the
 * nearest thing not yet tried and runs its job: dig, pickUp or fight. These move him by the
 * Explorer's own walking calls, so a scene may interrupt them or an exception end them. The round
 * is over when nothing is left, the area changes or shouldTurnBack says so.
 */
#include "platform/core/clock.h"
#include "playthrough/vyr2/explorer.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/items/item.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/vein.h"

namespace VYR2 {
namespace {

using G = GameManager;

constexpr float knifeReach = 1.6f, pursuitRange = 4;

float distanceTo(const Component& thing) { return std::abs(thing.object().x() - Explorer::x()); }

// Those that the knife can soon be done with.
bool worthFighting(const EnemyController& creature) {
  using enum EnemyKind;
  const auto shunned = {whiteMonster, noppo, isekiWatcher, octpus_big, chip,
                        poisonGas,    manta, ladybug,      jellyfish,  seadragon};
  return !creature.dead() && std::ranges::count(shunned, creature.enemyKind) == 0;
}

bool worthTaking(ItemList kind) {
  using enum ItemList;
  const auto wanted = {Yarn,      Mine,  Shell,        LavaStone,    BlueStone,   RedStone,
                       Hoshikusa, Stone, EnergyStoneS, EnergyStoneM, EnergyStoneL};
  if (std::ranges::count(wanted, kind) == 0) return false;
  // Stone is judged by the number owned alone, up to 15; the other kinds need room in the bag.
  return kind == Stone ? owned(Stone) < 15
                       : ItemManager::CheckBagSpace({kind}) && ItemManager::unitsThatFit(kind) > 0;
}

// On foot he cannot cross magma.
bool reachable(const Component& thing) {
  const AreaPlan& plan = planOf(G::area);
  if (std::abs(thing.object().y() - plan.origin.y) > 10) return false;
  if (!plan.magmaCell || G::playerIsRiding()) return true;
  // With magma at 20 and him at 12, a thing at 15 can be reached and one at 25 cannot.
  const float magma = plan.xOfCell(static_cast<float>(*plan.magmaCell));
  return (thing.object().x() < magma) == (Explorer::x() < magma);
}

}  // namespace

void Explorer::fight(Ref<EnemyController> creature, float seconds) {
  const int64_t end = Time::step() + Time::stepsFor(seconds);
  while (creature && creature->running() && !creature->dead() && Time::step() < end) {
    distanceTo(*creature) > knifeReach ? stepToward(creature->object().x()) : idle(0.1f);
  }
  pilot_.letGo();
}

bool Explorer::fightOffPursuers() {
  if (G::playerIsRiding()) return false;
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
    if (!worthFighting(*creature) || !creature->alerted() || distanceTo(*creature) > pursuitRange) continue;
    fight(creature, 15);
    // Tells dig that he may have been drawn away, so it walks back to the vein before digging.
    return true;
  }
  return false;
}

void Explorer::dig(Ref<Vein> vein) {
  const auto diggable = [&] { return vein && vein->running() && vein->maxHoriCount > 0; };
  for (int tries = 0; tries < 8 && diggable() && ItemManager::freeWeight() >= 4; ++tries) {
    if (!walkTo(vein->object().x())) return;
    if (fightOffPursuers()) continue;
    idle(0.3f);
    if (const auto button = pilot_.control("PickelButtonDown")) {
      pilot_.press(button->tapPoint);
      // The button is held until the vein is spent, something takes control away or time runs out;
      // the release below must follow in each case.
      pilot_.waitFor([&] { return !diggable() || G::gameState != GameState::Main; },
                     2 * Default::maxGageValue + 2);
      pilot_.release();
    }
  }
}

void Explorer::pickUp(Ref<Object> item) {
  if (!walkTo(item->x())) return;
  // No tap is needed: he stands there for up to 15 * 0.1 = 1.5 seconds until the item is gone.
  for (int tenths = 0; item && tenths < 15; ++tenths) idle(0.1f);
}

void Explorer::harvest(const std::vector<EnemyKind>& quarry) {
  const AreaList area = G::area;
  std::vector<Ref<Component>> tried;
  while (G::area == area && !shouldTurnBack()) {
    Ref<Component> nearest;
    Action job;
    const auto consider = [&](Component& thing, Action action) {
      // At equal distance the later one wins, as the earlier is kept only when strictly nearer.
      if (!reachable(thing) || std::ranges::count(tried, Ref(thing)) ||
          (nearest && distanceTo(*nearest) < distanceTo(thing)))
        return;
      nearest = thing;
      job = std::move(action);
    };
    for (const Ref<Vein>& vein : Scene::findAll<Vein>()) {
      if (vein->maxHoriCount > 0) consider(*vein, [=, this] { dig(vein); });
    }
    for (const Ref<Item>& item : Scene::findAll<Item>()) {
      if (worthTaking(item->itemList)) consider(*item, [=, this] { pickUp(item->object()); });
    }
    for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
      if (!creature->dead() && std::ranges::count(quarry, creature->enemyKind))
        consider(*creature, [=, this] { fight(creature, 40); });
    }
    if (!nearest) return;
    // Noted before the job runs, so that a thing he fails to reach or finish is not picked again
    // forever.
    tried.push_back(nearest);
    job();
    carryOn();
  }
}

}  // namespace VYR2
