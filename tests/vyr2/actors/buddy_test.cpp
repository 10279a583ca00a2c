/*
 * Chooses companions through the spaceship's panel and checks the result in the game state, the
 * save data and the chest. Each choice is a tap on a buddy followed by an answer to a question,
 * and the panel is loaded afresh whenever it is opened.
 */
#include "common/save_data.h"
#include "vyr2/actors/arena.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {
namespace {

class Buddies : public testing::Test {
 protected:
  Buddies() { game.enter(AreaList::BaseCamp); }

  void openPanel() {
    // Set before the scene loads, so that it comes up on the buddy panel.
    GameManager::spaceShipMode = SpaceShipMode::SelectBuddy;
    game.loadScene("SpaceShipScene");
    game.waitSeconds(1);
  }
  void choose(const std::string& button, const std::string& answer = "YesButtonPush") {
    game.tap(button);
    game.tapWhenShown(answer);
  }

  Arena game;
};

TEST_F(Buddies, OneOfTheLivingComesAlongAtATime) {
  openPanel();
  choose("GilbertSelect", "NoButtonPush");
  EXPECT_EQ(GameManager::followBuddy, Buddy::None);
  choose("GilbertSelect");
  EXPECT_EQ(SaveData::GetInt("KEY_FOLLOWBUDDY_VYR2"), 1);
  EXPECT_EQ(game.control("YelenaSelect").value().text, "入れ替え");
  choose("YelenaSelect");
  EXPECT_EQ(GameManager::followBuddy, Buddy::Yelena);
  // Choosing the current companion again sends her away.
  choose("YelenaSelect");
  EXPECT_EQ(GameManager::followBuddy, Buddy::None);

  // Anik has not woken yet.
  EXPECT_TRUE(game.shows("×"));
  EventFlag::Set(EventFlagList::REVIVAL_ANIK, true);
  openPanel();
  EXPECT_FALSE(game.shows("×"));
}

TEST_F(Buddies, WhatOnlyAnikCouldCarryGoesToTheChest) {
  EventFlag::Set(EventFlagList::REVIVAL_ANIK, true);
  GameManager::followBuddy = Buddy::Anik;
  ItemManager::AddBagItem(ItemList::Mine, 43);
  ItemManager::AddBagItem(ItemList::BigBattery, 3);
  const int excess = GameManager::bagWeight - 120;
  // Mines weigh 2 and big batteries 20, so these alone make 86 + 60 = 146, which is 26 over 120.
  ASSERT_GE(excess, 26);
  openPanel();
  game.tap("GilbertSelect");
  EXPECT_TRUE(game.shows("倉庫に送られます"));
  game.tapWhenShown("YesButtonPush");
  EXPECT_EQ(ItemManager::GetStockCount(ItemList::BigBattery), 1);
  // One battery goes first, then mines for the rest: an excess of 26 leaves 6, or three mines.
  EXPECT_EQ(ItemManager::GetStockCount(ItemList::Mine), (excess - 20) / 2);
  EXPECT_EQ(GameManager::bagWeight, 120);
}

}  // namespace
}  // namespace VYR2
