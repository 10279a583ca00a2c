/*
 * Lets the player fight creatures that stand still and reads each weapon's effect from the life
 * they lose. He attacks by himself once a weapon is selected and a target is in reach, so a test
 * selects, waits for the next wound and compares. The rest covers what surrounds a fight: battery
 * and stones running out, the weapon tab, the display of drops and the weapon read from the save.
 */
#include "common/save_data.h"
#include "platform/ui/image.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/weapon_tab.h"
#include "vyr2/actors/yelena_controller.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

// It stands still and has life to spare.
Ref<EnemyController> dummy(Arena& game, float distance, EnemyKind kind = EnemyKind::isekiWatcher) {
  const Ref<EnemyController> creature = game.meet(kind, distance);
  // Stopped, it neither walks nor attacks, so the distance stays as given. A negative distance
  // puts it to the player's left.
  creature->enemyState = EnemyController::EnemyState::stop;
  return creature;
}

// Returns the life lost at the next wound, or 0 if none comes within 120 steps. The creature is
// read again after the wait, so it must outlast the blow.
float nextWound(Arena& game, const Ref<EnemyController>& creature) {
  const float before = creature->life;
  game.waitFor([&] { return creature->life < before; }, 120);
  return before - creature->life;
}

TEST(Weapons, DamageFollowsWeaponLevelAndBuddy) {
  struct Case {
    WeaponList weapon;
    int knifeLevel;
    Buddy buddy;
    float damage;
  };
  using enum WeaponList;
  // Gilbert adds 15: the gun goes from 75 to 90, the stone from 25 to 40. The gun stays at 75 at
  // knife level 5, as the level is the knife's alone.
  const Case cases[] = {{Knife, 1, Buddy::None, 35}, {Knife, 5, Buddy::Gilbert, 70},
                        {Gun, 5, Buddy::Yelena, 75}, {Gun, 1, Buddy::Gilbert, 90},
                        {Stone, 1, Buddy::None, 25}, {Stone, 1, Buddy::Gilbert, 40}};
  Arena game;
  game.enterEmpty();
  ItemManager::AddToolItem(ItemList::Stone, 9);
  for (const Case& row : cases) {
    GameManager::knifeLevel = row.knifeLevel;
    GameManager::followBuddy = row.buddy;
    game.select(row.weapon);
    const Ref<EnemyController> creature = dummy(game, -3);
    EXPECT_EQ(nextWound(game, creature), row.damage) << enumName(row.weapon);
    EXPECT_EQ(game.player().playerDirection, PlayerDirection::left);
    // Removed so that the next row's weapon finds only its own target.
    creature->object().destroy();
  }
}

TEST(Weapons, TheKnifeHitsAllInReachAndAShotOnlyItsTarget) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> first = dummy(game, 3.2f), between = dummy(game, 2),
                             chip = dummy(game, 1, EnemyKind::chip);
  game.select(WeaponList::Knife);
  EXPECT_EQ(nextWound(game, first), 35);
  // Both are of one kind and began with the same life, so equal life means that the same blow
  // struck both.
  EXPECT_EQ(between->life, first->life);
  EXPECT_EQ(chip->life, 150);

  game.select(WeaponList::Gun);
  const float spared = between->life;
  EXPECT_EQ(nextWound(game, first), 75);
  // The shot goes to the one at 3.2 and must pass the one at 2 without harm.
  EXPECT_EQ(between->life, spared);
}

TEST(Weapons, TheGunFiresToTheLastOfTheBattery) {
  Arena game;
  game.enterEmpty(AreaList::BaseCamp, -15);
  VYR2Debug::batteryUseMode = true;
  // A shot takes 20, so 21 leaves 1. The next still fires at full strength and ends at 0, not
  // below, and a third does no damage.
  GameManager::battery = 21;
  const Ref<EnemyController> creature = dummy(game, 7);
  game.select(WeaponList::Gun);
  EXPECT_EQ(nextWound(game, creature), 75);
  EXPECT_EQ(GameManager::battery, 1);
  EXPECT_EQ(nextWound(game, creature), 75);
  EXPECT_EQ(GameManager::battery, 0);
  EXPECT_EQ(nextWound(game, creature), 0);
  EXPECT_TRUE(game.player().emptyObject->active());
}

TEST(Weapons, TheLastStoneBringsBackTheKnife) {
  Arena game;
  game.enterEmpty();
  ItemManager::AddToolItem(ItemList::Stone, 1);
  game.select(WeaponList::Stone);
  // The only stone is thrown here, and with the stock empty the weapon and its button must change
  // by themselves.
  EXPECT_EQ(nextWound(game, dummy(game, 6)), 25);
  EXPECT_EQ(GameManager::weaponMode, WeaponList::Knife);
  EXPECT_TRUE(game.control("KnifeButton"));
  EXPECT_FALSE(game.control("StoneButton"));
}

TEST(Weapons, AShotWhoseTargetIsGoneRemovesItself) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> creature = dummy(game, 8);
  game.select(WeaponList::Gun);
  // Waits until the shot is in the air, since only then can it lose its target.
  ASSERT_TRUE(game.waitFor([] { return static_cast<bool>(Scene::find<AttackEffect>()); }));
  creature->object().destroy();
  game.wait(3);
  EXPECT_FALSE(Scene::find<AttackEffect>());
  EXPECT_EQ(game.player().animationState, PlayerController::AnimationState::Stay);
}

TEST(WeaponTab, SlidesBackToItsPlaceWhenAWindowOpens) {
  Arena game;
  game.enterEmpty();
  const Ref<WeaponTab> tab = Scene::find<WeaponTab>();
  const float closed = tab->object().x();
  // An odd number of taps leaves the tab open, even when they follow each other quickly.
  for (int taps = 0; taps < 3; ++taps) game.tap("WeaponTabHandle");
  game.wait(6);
  EXPECT_TRUE(game.control("GunButton"));
  GameManager::gameState = GameState::MenuOpen;
  game.wait(8);
  EXPECT_NEAR(tab->object().x(), closed, 0.01f);
}

TEST(Yelena, ShowsTheTargetsDropsWhileItIsInReach) {
  Arena game;
  game.enterEmpty();
  const YelenaController& radar = *game.player().yelenaController;
  const Ref<EnemyController> creature = dummy(game, 4, EnemyKind::woo);
  game.wait(2);
  EXPECT_FALSE(radar.object().active());

  GameManager::followBuddy = Buddy::Yelena;
  game.wait(1);
  // The pictures follow the order of the creature's drops: a woo has two, so the first shows yarn
  // and the third stays hidden.
  EXPECT_EQ(radar.itemImages[0]->picture, ItemManager::GetItemDataBase(ItemList::Yarn).itemSprite);
  EXPECT_TRUE(radar.itemImages[1]->object().active());
  EXPECT_FALSE(radar.itemImages[2]->object().active());
  creature->DamageLife(9999);
  game.wait(1);
  EXPECT_FALSE(radar.object().active());
}

TEST(Weapons, AStoredWeaponThatIsNoneBecomesTheKnife) {
  Arena game;
  // Written before enter(), so that the game starts with a stored number that stands for no
  // weapon.
  SaveData::SetInt(SaveKey::initWeapon, 3);
  game.enter(AreaList::BaseCamp);
  EXPECT_EQ(GameManager::weaponMode, WeaponList::Knife);
}

}  // namespace
}  // namespace VYR2
