/*
 * Runs one scenario over a table with a row for each kind of creature: it hurts the player, drops
 * its items, is killed and returns after its time. The fixture finds the creature where the world
 * places it, or creates or calls it if no area does, and removes the others so that hits, drops
 * and the kill count can come from this one alone. The steps build on each other: the hit is read
 * before the kill, and the name is kept for finding the successor.
 */
#include <set>

#include "platform/motion/animator.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/items/item.h"

namespace VYR2 {
namespace {

using enum EnemyKind;
using enum ItemList;

// What else is true at the moment of its hit.
enum class Way { Blow, Clings, Stuns, Seizes, Beam, Stares, Poisons };

// The expected results for one kind. The drops must match as a whole set, so both a missing and an
// extra item fail, and an empty set means that it drops nothing.
struct Case {
  EnemyKind kind;
  int hit;
  std::set<ItemList> drops;
  Way way = Way::Blow;
  int respawnMinutes = 5;  // 0: it has no respawn point
};

const Case cases[] = {
    {uneune, 4, {Hoshikusa, EnergyStoneS}},
    {woo, 6, {Yarn, MedicalHerbs}},
    {omeme, 5, {EnergyStoneS, EnergyStoneM}},
    {cold, 7, {BlueStone, SilverLiquidJerry}},
    {hot, 7, {RedStone, EnergyStoneS}},
    {noppo, 5, {EnergyStoneL}},
    {isekiWatcher, 24, {Mine, EnergyStoneM, EnergyStoneL}, Way::Blow, 20},
    {octpus_s, 3, {EnergyStoneS, YellowLiquid}},
    {silverSpider, 8, {SilverLiquidJerry, Yarn}},
    {redcreature, 10, {RedStone, EnergyStoneM}},
    {axolotl, 4, {MedicalHerbs, Hoshikusa}},
    {whiteSlime, 6, {SilverLiquidJerry}},
    {ladybug, 12, {YellowLiquid, Shell}},
    {manta, 9, {EnergyStoneM, EnergyStoneL}},
    {mineral_ice, 11, {BlueStone, Mine}},
    {mineral_volcano, 11, {RedStone, Mine}},
    {chip, 18, {EnergyStoneM, EnergyStoneL}, Way::Beam},
    {eatplants, 3, {MedicalHerbs, Yarn}},
    {frog, 6, {YellowLiquid}},
    {ikakamo, 5, {Hoshikusa, EnergyStoneS}},
    {jellyfish, 4, {SilverLiquidJerry, EnergyStoneM}, Way::Stuns},
    {mineSpider, 8, {Mine, Yarn}},
    {nonNeck, 12, {EnergyStoneM, Mine}},
    {octpus_big, 12, {EnergyStoneL, SilverLiquid}, Way::Seizes, 0},
    {rolybug, 7, {Shell}},
    {sandworm, 13, {Mine, EnergyStoneL}},
    {seaAnemone, 3, {YellowLiquid, MedicalHerbs}, Way::Clings},
    {seadragon, 9, {EnergyStoneL, RedStone}},
    {seaSlug, 5, {YellowLiquid, SilverLiquidJerry}},
    {snails, 2, {Shell, YellowLiquid}, Way::Clings},
    {starFishSpider, 3, {Yarn}, Way::Clings},
    {whiteMonster, 3, {}, Way::Stares, 0},
    {whiteNonHead, 22, {}, Way::Blow, 0},
    {poisonGas, 3, {YellowLiquid}, Way::Poisons, 10},
};
// Ties the number of rows to the last kind, so a kind added before poisonGas needs a row to
// compile. Only the count is compared, not which kinds the rows name.
static_assert(std::size(cases) == static_cast<size_t>(poisonGas) + 1);

// GoogleTest finds this by argument type and builds the test names from it, so they end in the
// kind's name. Those names must be unique, hence one row per kind.
void PrintTo(const Case& row, std::ostream* out) { *out << enumName(row.kind); }

// Each sign must be present for its own way and absent for the others, so a plain Blow needs all
// five absent. Stuns and Seizes share the held state and are not told apart here.
bool shows(Way way) {
  const PlayerController& player = Arena::player();
  const bool held = player.playerState == PlayerState::canNotMove_damaged;
  return GameManager::anythingClings() == (way == Way::Clings) &&
         held == (way == Way::Stuns || way == Way::Seizes) &&
         (LifeManager::damageType == DamageType::Chip) == (way == Way::Beam) &&
         player.eyeEffect->active() == (way == Way::Stares) &&
         GameManager::poisonDamageFlag == (way == Way::Poisons);
}

class EveryCreature : public testing::TestWithParam<Case> {
 protected:
  // The first of its kind in the world, alone, with the player just in front of it.
  Ref<EnemyController> visit(EnemyKind kind) {
    for (const AreaPlan& area : areaPlans()) {
      const auto place = std::ranges::find(area.creatures, kind, &Placement<EnemyKind>::kind);
      if (place == area.creatures.end()) continue;
      // Gas is approached to 0.5, the others to 2. The player stands to the left of the creature,
      // which is why isolate() turns it left.
      game.enter(area.area, place->x - (kind == poisonGas ? 0.5f : 2));
      return isolate(kind, place->x);
    }
    game.enterEmpty();
    return kind == octpus_big ? callOctopus() : game.meet(kind, 2);
  }

  // Keeps the first creature of the kind within 3 of the given place and destroys the rest, others
  // of its kind included. One must be there, as the result is used without a check.
  Ref<EnemyController> isolate(EnemyKind kind, float x) {
    Ref<EnemyController> found;
    for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
      if (!found && creature->enemyKind == kind && std::abs(creature->object().x() - x) < 3) {
        found = creature;
      } else {
        creature->object().destroy();
      }
    }
    for (const Ref<Item>& item : Scene::findAll<Item>()) item->object().destroy();
    Arena::disarm();
    GameManager::detoxificationFlag = true;
    found->SetLeftDirection();
    return found;
  }

  // The octopus is not created but taken from the object GameManager already holds, moved to the
  // current area and then let out by its flag.
  static Ref<EnemyController> callOctopus() {
    GameManager::octpus->get<OctpusBigController>()->area = GameManager::area;
    GameManager::octpusBig_EmergenceFlag = true;
    return GameManager::octpus->get<EnemyController>();
  }

  void kill(const Ref<EnemyController>& creature) {
    // Refills the player's life after each step so that a long fight can't kill him. The hook
    // stays set for the rest of the test.
    game.afterEachStep = [] { GameManager::life = GameManager::fullLife(); };
    if (creature->enemyKind == poisonGas) {
      game.hold("PickelButtonDown", 240);
    } else {
      game.select(WeaponList::Gun);
    }
    // The reference turns empty once the creature is destroyed, so either that or dead() counts as
    // killed.
    EXPECT_TRUE(game.waitFor([&] { return !creature || creature->dead(); }, 7000));
  }

  void expectRespawn(const std::string& name, int minutes) {
    // For 5 minutes this skips 280 s, when it must still be away, then 21 s more, 301 s in all.
    // The 20 s short leave room for time already passed since the kill.
    game.skipClock(minutes * 60 - 20);
    game.wait(5);
    EXPECT_FALSE(Scene::find(name));
    game.skipClock(21);
    game.wait(5);
    EXPECT_TRUE(Scene::find(name));
  }

  Arena game;
};

TEST_P(EveryCreature, HarmsDiesDropsAndComesBack) {
  const Case& row = GetParam();
  const Ref<EnemyController> creature = visit(row.kind);
  const std::string name = creature->object().name;
  EXPECT_EQ(game.nextHit(1500), row.hit);
  EXPECT_TRUE(shows(row.way));

  // A single roll may give nothing or only one of the items, so 40 rolls are gathered before the
  // sets are compared.
  for (int i = 0; i < 40; ++i) creature->DropItem();
  std::set<ItemList> dropped;
  for (const auto& [kind, count] : Arena::drops()) dropped.insert(kind);
  EXPECT_EQ(dropped, row.drops);
  for (const Ref<Item>& item : Scene::findAll<Item>()) item->object().destroy();

  kill(creature);
  EXPECT_EQ(GameManager::goal_killEnemyCount, 1);
  EXPECT_FALSE(GameManager::anythingClings());
  // The guard stays for his script.
  EXPECT_EQ(game.waitFor([&] { return !creature || !creature->object().active(); }, 300),
            row.kind != whiteNonHead);
  if (row.respawnMinutes > 0) expectRespawn(name, row.respawnMinutes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryCreature, testing::ValuesIn(cases), testing::PrintToStringParamName());

}  // namespace
}  // namespace VYR2
