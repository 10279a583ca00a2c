/*
 * Checks the rules of the item lists directly, without screens: where a new game starts, what the
 * bag accepts, which stock is spent first and what a game over takes. AddBagItem answers with the
 * kind when it took the items, with None when a slot is lacking and with None2 when the weight is
 * too much.
 */
#include "item_game.h"

namespace VYR2 {
namespace {

using enum ItemList;

// Drops the counts and keeps the order, which the tests below compare.
std::vector<ItemList> kindsOf(const std::vector<ItemData>& rows) {
  std::vector<ItemList> kinds;
  for (const ItemData& row : rows) kinds.push_back(row.itemList);
  return kinds;
}

TEST(Vyr2ItemModel, StartsWithPacksFoodAndTools) {
  // A plain Vyr2Game, since ItemGame would replace the starting items.
  Vyr2Game game;
  game.enter(AreaList::BaseCamp);
  EXPECT_EQ(GameManager::items.size(), 34u);
  EXPECT_EQ(ItemManager::GetBagItemDatas(), (std::vector<ItemData>{{BatteryPackS, 3, 3}}));
  EXPECT_EQ(kindsOf(ItemManager::GetChestItemDatas(true)),
            (std::vector{BatteryPackL, BatteryPackM, BatteryPackS, SpaceFood}));
  EXPECT_EQ(kindsOf(ItemManager::GetToolItemDatas()), (std::vector{Gun, Knife, Pickel, Drone, Device}));
}

TEST(Vyr2ItemModel, LimitsTheBagBySlotsFirstAndThenByWeight) {
  ItemGame game(ItemGame::fullSlots());
  game.enter(AreaList::BaseCamp);
  // A thousand mines break both limits, so the answer None shows that the slots are checked first.
  EXPECT_EQ(ItemManager::AddBagItem(Mine, 1000), None);
  EXPECT_EQ(ItemManager::AddBagItem(Yarn, 120 - GameManager::bagWeight), Yarn);
  EXPECT_EQ(ItemManager::AddBagItem(Yarn, 1), None2);
  // The bag is at exactly 120 and its slots are full, yet stones go in. They add no weight either,
  // or the 30 yarn below would not fit.
  EXPECT_EQ(ItemManager::AddBagItem(Stone, 5), Stone);

  // Anik raises the limit from 120 to 150. When he leaves, the bag is 30 over, and the room must
  // come out as 0 and not as -30.
  GameManager::followBuddy = Buddy::Anik;
  EXPECT_EQ(ItemManager::AddBagItem(Yarn, 31), None2);
  EXPECT_EQ(ItemManager::AddBagItem(Yarn, 30), Yarn);
  GameManager::followBuddy = Buddy::None;
  EXPECT_EQ(ItemManager::unitsThatFit(Yarn), 0);
}

TEST(Vyr2ItemModel, SpendsTheBagBeforeTheChestAndAppendsAKindThatReturns) {
  ItemGame game({{Mine, 2, 4}, {Yarn, 1, 0}});
  game.enter(AreaList::BaseCamp);
  // Two come from the bag and three from the chest's four, which leaves one there. The weight of 1
  // is the yarn.
  ItemManager::UseItem({{Mine, 5}});
  EXPECT_EQ(inChest(Mine), 1);
  EXPECT_EQ(GameManager::bagWeight, 1);
  ItemManager::AddBagItem(Mine, 1);
  // The bag does not keep the place of a kind that ran out: Mine stood first and comes back behind
  // Yarn.
  EXPECT_EQ(kindsOf(ItemManager::GetBagItemDatas()), (std::vector{Yarn, Mine}));
}

TEST(Vyr2ItemModel, AGameOverSparesTheRemainsTheToolsAndTheChest) {
  ItemGame game({{Mine, 2, 4}, {Itai, 1, 0}, {Stone, 9, 0}});
  game.enter(AreaList::BaseCamp);
  ItemManager::LostBagItems();
  EXPECT_EQ(kindsOf(ItemManager::GetBagItemDatas()), std::vector{Itai});
  EXPECT_EQ(kindsOf(ItemManager::GetToolItemDatas()), (std::vector{Gun, Knife, Pickel, Drone, Device}));
  EXPECT_EQ(inChest(Mine), 4);
  // What is left is the weight of Itai alone.
  EXPECT_EQ(GameManager::bagWeight, 5);
}

}  // namespace
}  // namespace VYR2
