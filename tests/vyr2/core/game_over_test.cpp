/*
 * Plays out the player's death and its outcomes: continuing on the spot, giving up, the boss's
 * retry and being thrown out of the ruin. The tests bring life to 0, wait for GameState::GameOver,
 * tap what the panel offers and read the state left in G. Area and event flags are set before the
 * death, since the panel's choices differ with the place.
 */
#include "platform/ui/image.h"
#include "vyr2/actors/weapon_manager.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {
namespace {

// A failed ASSERT_TRUE returns from this helper alone, so the calling test records the failure but
// runs on.
void die(FieldGame& game) {
  G::life = 0;
  ASSERT_TRUE(game.waitForState(GameState::GameOver));
}

TEST(GameOver, AnEmptyBatteryKillsAndFiveContinuesReviveOnTheSpot) {
  FieldGame game(AreaList::NormalArea1);
  const float x = game.player().object().x();
  G::battery = 0;
  // Life stands at 10 here and not yet at 0, which checks the pace of the drain as well as its
  // end.
  game.waitSeconds(17.5f);
  EXPECT_EQ(G::life, 10);
  ASSERT_TRUE(game.waitForState(GameState::GameOver));

  game.tap("ContinueButtonPush");
  // Declining costs nothing: the loop below still finds five continues.
  game.tap("ContinueNoButtonPush");
  for (int left = 5; left > 0; --left) {
    game.tap("ContinueButtonPush");
    EXPECT_TRUE(game.shows("あと" + std::to_string(left) + "回"));
    game.tap("ContinueYesButtonPush");
    EXPECT_EQ(G::gameState, GameState::Main);
    EXPECT_EQ(G::life, 90);
    EXPECT_EQ(G::battery, 90);
    EXPECT_EQ(game.player().object().x(), x);
    die(game);
  }
  EXPECT_FALSE(game.control("ContinueButtonPush"));
  // One death by the empty battery and five in the loop make six.
  EXPECT_EQ(SaveData::GetInt(SaveKey::deadCount), 6);
}

TEST(GameOver, GivingUpCostsTheBagAndLeadsHome) {
  FieldGame game(AreaList::IceArea2);
  ItemManager::AddBagItem(ItemList::Mine, 3);
  ItemManager::AddBagItem(ItemList::Itai, 1);
  ItemManager::AddToolItem(ItemList::Stone, 4);
  WeaponManager& weapons = *game.player().weaponManager;
  weapons.WeaponButton(static_cast<int>(WeaponList::Stone));
  // Emptied, so that the 5 expected at the end proves a refill.
  G::continueCount = 0;
  G::hotDrinkingFlag = true;
  die(game);
  game.tap("GameEndButtonPush");
  game.tap("GameEndYesButtonPush");
  ASSERT_TRUE(game.waitForState(GameState::Main));
  EXPECT_EQ(G::area, AreaList::BaseCamp);
  EXPECT_EQ(G::life, 180);
  EXPECT_EQ(G::continueCount, 5);
  EXPECT_FALSE(G::hotDrinkingFlag);
  EXPECT_EQ(G::haveItemList, std::vector{ItemList::Itai});
  EXPECT_EQ(G::weaponMode, WeaponList::Knife);
  // The icon is checked apart from the mode, as the two could disagree after the reset.
  EXPECT_EQ(weapons.selectedIcon->picture, weapons.weaponStatus[0].icon);
  EXPECT_TRUE(game.walkTo(8));
}

TEST(GameOver, TheBossOffersOnlyAFreeRetry) {
  FieldGame game(AreaList::UnderGroundBossArea);
  die(game);
  EXPECT_FALSE(game.control("ContinueButtonPush"));
  EXPECT_FALSE(game.control("GameEndButtonPush"));
  game.tap("RetryButtonPush");
  EXPECT_EQ(G::gameState, GameState::Main);
  EXPECT_EQ(G::life, 90);
  // Still the full five, so the retry was not counted as a continue.
  EXPECT_EQ(G::continueCount, 5);
}

TEST(GameOver, TheCollapsingRuinThrowsThePlayerOut) {
  FieldGame game(AreaList::UnderGroundArea2);
  EventFlag::Set(EventFlagList::KILL_WHITENONHEAD, true);
  die(game);
  EXPECT_FALSE(game.control("ContinueButtonPush"));
  // No button is tapped: the way out to RuinArea1 follows from the death itself.
  ASSERT_TRUE(game.waitFor([] { return G::area == AreaList::RuinArea1; }));
  EXPECT_EQ(G::life, 90);
  EXPECT_EQ(G::continueCount, 5);
  EXPECT_FALSE(game.shows("GAME OVER"));
}

TEST(GameOver, ClosesTheDeviceOrATutorial) {
  FieldGame game(AreaList::NormalArea1);
  const auto dieAndContinue = [&] {
    game.wait(40);
    die(game);
    game.tap("ContinueButtonPush");
    game.tap("ContinueYesButtonPush");
    // The menu button can be reached again only if neither the device nor the tutorial still lies
    // over the field.
    return game.control("MenuButtonTap").has_value();
  };
  G::device->StartUpDevice();
  EXPECT_TRUE(dieAndContinue());
  G::tutorial->OpenFromDevice(TutorialKind::Tutorial1);
  EXPECT_TRUE(dieAndContinue());
}

TEST(GameOver, RunsOnceClosesWhatIsOpenAndLeavesAnEndingAlone) {
  FieldGame game(AreaList::NormalArea1);
  GameOverManager& panel = *game.player().gameOverManager;
  G::gameState = GameState::Ending;
  panel.GameOver();
  EXPECT_EQ(G::deadCount, 0);

  G::gameState = GameState::Main;
  game.openMenu("Settings");
  game.tap("GameEndButtonPush");
  die(game);
  // The panel has already run for this death, so a second call must leave the count at 1.
  panel.GameOver();
  EXPECT_EQ(G::deadCount, 1);
  EXPECT_FALSE(G::dialog->object().active());
  EXPECT_FALSE(game.shows("BGM"));
}

TEST(GameOver, ItsTitleLiesClearOfTheHud) {
  FieldGame game(AreaList::NormalArea1);
  die(game);
  game.waitSeconds(2);
  const Object& title = *Scene::find("backImage")->findChild("Title");
  const Rect box = onScreen(title, title.rect());
  for (const char* hud : {"minimap_bgLine", "MenuButtonTap", "WeaponTabHandle"}) {
    const Ref<Object> part = Scene::find(hud);
    ASSERT_TRUE(part) << hud;
    const Rect shared = onScreen(*part, part->rect()).within(box);
    // Boxes that merely touch share a strip of no width or no height and pass.
    EXPECT_FALSE(shared.w > 0 && shared.h > 0) << hud;
  }
}

}  // namespace
}  // namespace VYR2
