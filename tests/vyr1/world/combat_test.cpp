/*
 * Stages fights between the player and one creature, and checks damage, blows, drops, kill counts
 * and the creature's return as the game runs on in steps. `Fight` clears a scene down to one foe
 * and, through `losses`, turns a life counter into the list of hits it took, which the duels and
 * blows compare with the numbers in `Foe` and `Arms`. Other tests set stocks, battery or saved
 * counters directly and then run the game until the case they need comes up. The last group
 * follows the handing of a body to the noppo, on foot and riding.
 */
#include "common/system_script.h"
#include "support/vyr1_game.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/weapons.h"

namespace VYR1 {
namespace {

using Weapon = weaponbtn::Weapon;

// `life` is what the creature must start with and `blow` what one of its strikes must take from
// the player.
struct Foe {
  const char* scene;
  const char* name;
  int life, blow;
};

constexpr Foe uneune{"main_a2", "enemy_a2_un2", 100, 2}, woo{"main_a5", "enemy_a5_wo2", 160, 5},
    eye{"main_a4", "enemy_a4_ey1", 240, 10}, coldm{"main_a7", "enemy_a7_co1", 200, 10},
    hotm{"main_b4", "enemy_b4_ho2", 200, 10}, tall{"main_b6", "noppo", 1500, 1},
    giant{"main_a6", "iBM", 1000, 20};

// One hit is expected per `loopSeconds`, and each takes the whole `damage`, however little life is
// left.
struct Arms {
  Weapon weapon;
  int damage;
  double loopSeconds;
};

class Fight : public Vyr1Game {
 public:
  Ref<enemyAI> foe;

  // Leaves the player alone with the foe, in front of it.
  void meet(const Foe& wanted, float distance) {
    // Entering the scene comes first, as the creature is searched for in it; the left end is only
    // a place to stand until the foe's own is known.
    standIn(wanted.scene, findArea(wanted.scene)->left.x + 1);
    foe = Scene::find<enemyAI>(wanted.name);
    for (const auto& other : Scene::findAllByTag("enemy")) {
      if (other->name != wanted.name) other->destroy();
    }
    // The sign of `muki` picks the side: with the foe at 10, a positive `muki` and a distance of
    // 4, the player lands at 14.
    player().placeAt({foe->object().x() + sign(foe->muki) * distance, player().pos.y});
  }

  // The 99 stones outlast the longest duel, where 1500 life at 25 a stone takes 60.
  static void arm(Weapon weapon, int stones = 99) {
    Inventory::itemupdate(ItemId::Gun, Inventory::Change::Add);
    Inventory::itemupdate(ItemId::Stone, Inventory::Change::Add, stones);
    weaponbtn::btnset(weapon);
  }

  // The sizes of the losses of `value` until `done`.
  std::vector<int> losses(const int& value, const std::function<bool()>& done) {
    // Reads `value` through the reference after each step, so `done` must turn true before its
    // owner is destroyed. Gains are ignored, and two losses within one step show as one. After
    // 6000 steps it returns what it has, so a stalled fight fails on the comparison instead of
    // hanging.
    std::vector<int> all;
    for (int steps = 0; steps < 6000 && !done(); ++steps) {
      const int before = value;
      wait(1);
      if (value < before) all.push_back(before - value);
    }
    return all;
  }
};

int kills() { return SaveData::GetInt(GoalKeyHelper::getKey(GOALKEY::killEnemyNum)); }

class Vyr1Duel : public testing::TestWithParam<std::tuple<Foe, Arms>> {};

TEST_P(Vyr1Duel, TheCreatureFallsToTheExpectedHitsAndDiesOnce) {
  const auto [foe, arms] = GetParam();
  const auto [weapon, damage, loopSeconds] = arms;
  Fight game;
  game.meet(foe, 1.5f);
  game.keepAlive();
  game.arm(weapon);
  const double begun = Time::seconds();
  const auto hits = game.losses(game.foe->enemyHP, [&] { return game.foe->enemyHP <= 0; });
  // Rounds the number of hits up: 100 life against 75 gives (100 + 74) / 75 = 2. Life is not cut
  // off at zero, so the last hit counts in full too, here from 25 to -50.
  EXPECT_EQ(hits, std::vector<int>(static_cast<size_t>((foe.life + damage - 1) / damage), damage));
  EXPECT_NEAR(Time::seconds() - begun, loopSeconds * static_cast<double>(hits.size()), loopSeconds);
  // `foe` turns empty once the creature is gone, and only then is the count read, so a death
  // counted twice on the way out would show.
  EXPECT_TRUE(game.waitFor([&] { return !game.foe; }, 70));
  EXPECT_EQ(kills(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Vyr1Duel,
                         testing::Combine(testing::Values(uneune, woo, eye, coldm, hotm, tall, giant),
                                          testing::Values(Arms{Weapon::Gun, 75, 0.8},
                                                          Arms{Weapon::Knife, 35, 0.6},
                                                          Arms{Weapon::Stone, 25, 0.7})));

class Vyr1Blow : public testing::TestWithParam<Foe> {};

TEST_P(Vyr1Blow, LandsUntilAWindowLocksThePlayer) {
  Fight game;
  game.meet(GetParam(), 4);
  // Puts the weapon away after each step, so that the player does not strike back and the foe
  // lives to land its three blows.
  game.afterEachStep = [] { weaponbtn::mode = Weapon::None; };
  const auto blows = game.losses(HP::hp, [] { return HP::hp <= HP::maxHP - 3 * GetParam().blow; });
  EXPECT_EQ(blows, std::vector<int>(3, GetParam().blow));

  game.tap("minimap_bgLine");
  // Life is read only after these steps, so that a blow already on its way when the window opens
  // is not held against the lock.
  game.wait(60);
  const int life = HP::hp;
  game.wait(200);
  EXPECT_EQ(HP::hp, life);
}

INSTANTIATE_TEST_SUITE_P(, Vyr1Blow, testing::Values(uneune, woo, eye, coldm, hotm, tall, giant));

TEST(Vyr1Combat, TheGunFiresOnALowBatteryAndThenShowsEmpty) {
  Fight game;
  game.meet(tall, 7);
  game.arm(Weapon::Gun);
  battery::Battery = 25;
  EXPECT_TRUE(game.waitFor([&] { return game.shows("EMPTY"); }, 200));
  // Two shots must land before the battery gives out: 1500 - 150 = 1350.
  EXPECT_EQ(game.foe->enemyHP, tall.life - 2 * 75);
}

TEST(Vyr1Combat, AStoneHurtsOnlyOneOfTwoCreaturesThatItTouches) {
  Fight game;
  game.standIn(uneune.scene, -6);
  const auto foes = Scene::findAll<enemyAI>();
  const int before = foes[0]->enemyHP + foes[1]->enemyHP;
  // With both in one place the stone touches them together. The sum of their lives is compared, as
  // either may be the one hit.
  foes[1]->object().setPosition(foes[0]->object().position());
  game.player().object().get<attack>()->bullet3.instantiate(foes[0]->object().position());
  game.wait(5);
  EXPECT_EQ(foes[0]->enemyHP + foes[1]->enemyHP, before - 25);
}

TEST(Vyr1Combat, AfterTheLastStoneTheKnifeIsDrawnAndNoStoneIsMadeUp) {
  for (const int stones : {2, 0}) {
    inOwnProcess([stones] {
      Fight game;
      game.meet(tall, 5);
      game.keepAlive();
      game.arm(Weapon::Stone, 2);
      // Set after arming, so that the stone is chosen even for a stock of 0. Two stones leave 1500
      // - 50 = 1450, none leaves 1500; the knife drawn afterwards must not reach over the distance
      // of 5.
      itemlist::of(ItemId::Stone).Istock = stones;
      game.wait(200);
      EXPECT_EQ(game.foe->enemyHP, tall.life - 25 * stones);
      EXPECT_EQ(weaponbtn::mode, Weapon::Knife);
      EXPECT_FALSE(weaponbtn::stone);
    });
  }
}

TEST(Vyr1Combat, WooBloodFoolsTheGiantUntilTheKnifeStrikesAndAPuddleWashesItOff) {
  Fight game;
  game.meet(woo, 1.5f);
  ASSERT_TRUE(game.waitFor([] { return SystemScript::woobloodflag; }, 600));
  game.meet(giant, 8);
  const int life = HP::hp;
  game.walkTo(30);
  EXPECT_EQ(HP::hp, life);
  EXPECT_EQ(game.foe->enemyHP, giant.life);

  game.walkTo(game.foe->object().x());
  EXPECT_TRUE(game.waitFor([&] { return HP::hp < life; }, 300));

  game.standIn("main_a5", -3);
  // The blood outlasts the giant's blows and the change of scene; the walk to 0 must then clear
  // the flag and the effect together.
  EXPECT_TRUE(game.player().wooEf->active());
  game.walkTo(0);
  EXPECT_FALSE(SystemScript::woobloodflag || game.player().wooEf->active());
}

TEST(Vyr1Combat, TheGiantDropsTwelveItemsAndTheFifthKillIsAGoal) {
  Fight game;
  SaveData::SetInt(GoalKeyHelper::getKey(GOALKEY::killEnemyNum), 4);
  game.meet(giant, 9);
  const size_t lying = Scene::findAll<item>().size();
  game.foe->enemyHP = 1;
  game.foe->knife();
  // Struck again with no step in between: the second strike meets a creature without life and must
  // not drop another twelve.
  game.foe->knife();
  game.wait(5);
  EXPECT_EQ(Scene::findAll<item>().size(), lying + 12);
  EXPECT_THAT(SaveData::GetList<int>(keyOf(KEY::goalclearedlist)), testing::Contains(9));
}

TEST(Vyr1Combat, ASlainCreatureComesBackAfterFiveMinutes) {
  Fight game;
  game.meet(uneune, 1.5f);
  ASSERT_TRUE(game.waitFor([&] { return !game.foe; }, 400));
  game.skipClock(4 * 60);
  game.standIn(uneune.scene, -6);
  EXPECT_FALSE(Scene::find(uneune.name));
  game.tap("menubtn");  // unlike an item's, its time runs on in a window
  // 240 and 61 seconds make 301, just past the five minutes.
  game.skipClock(61);
  game.wait(2);
  EXPECT_TRUE(Scene::find(uneune.name));
}

// The parameter is true for a rider, false for a walker.
class Vyr1HandOver : public testing::TestWithParam<bool> {
 protected:
  // With two bodies, on foot or riding, until the noppo draws the player in.
  void approach() {
    itemlist::of(ItemId::Body).Istock = 2;
    itemlist::save();
    GetParam() ? game.rideIn("main_b6", 26) : game.standIn("main_b6", 26);
    game.tap(game.onScreen({19, -4}));
    ASSERT_TRUE(game.waitFor([] { return !playerInControl(); }, 100));
  }

  Vyr1Game game;
};

TEST_P(Vyr1HandOver, TheNoppoTakesOneBodyAndLeavesForGood) {
  approach();
  ASSERT_TRUE(game.waitFor(playerInControl, 300));
  EXPECT_EQ(game.x(), 22);
  EXPECT_EQ(playerRides(), GetParam());
  EXPECT_EQ(itemlist::of(ItemId::Body).Istock, 1);
  EXPECT_EQ(HP::hp, HP::maxHP);
  game.resume();
  EXPECT_FALSE(Scene::find("noppo"));
}

TEST_P(Vyr1HandOver, ANoppoThatDiesMeanwhileLetsThePlayerGo) {
  approach();
  game.wait(40);
  Scene::find<enemyAI>("noppo")->enemyHP = 1;
  Scene::find<enemyAI>("noppo")->knife();
  EXPECT_TRUE(game.waitFor(playerInControl, 5));
  // Gives a hand-over that was still running the time to take a body or leave its copy behind.
  game.wait(200);
  EXPECT_EQ(itemlist::of(ItemId::Body).Istock, 2);
  EXPECT_FALSE(Scene::find("itai(Clone)"));
}

// The body floats to the noppo's arms in steps that need not fall on them, and from above as well as below.
TEST_P(Vyr1HandOver, TheBodyReachesArmsLowerOrHigherThanItRoseTo) {
  for (const float shift : {-2.f, 3.05f}) {
    // The first round ends with the noppo gone for good, so its saved key is removed to have it
    // back for the second.
    SaveData::Remove("noppo_main_b6");
    approach();
    Scene::find("noppo")->translate({0, shift});
    EXPECT_TRUE(game.waitFor(playerInControl, 400)) << shift;
    EXPECT_EQ(itemlist::of(ItemId::Body).Istock, 1) << shift;
  }
}

INSTANTIATE_TEST_SUITE_P(, Vyr1HandOver, testing::Bool());

}  // namespace

}  // namespace VYR1
