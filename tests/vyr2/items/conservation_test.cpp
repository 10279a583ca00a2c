/*
 * Taps at random through the windows that move items and checks after each tap that none was lost
 * or doubled. For each window a function works out a sum that should stay the same there, by
 * adding back what was spent or taking off what is still owed. The last test plays this in a
 * process of its own, quits through the menu and compares the item lists with those a second game
 * loads from the save.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "common/save_data.h"
#include "item_game.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/save_status.h"
#include "vyr2/items/item_count_windows.h"
#include "vyr2/items/item_list_window.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/upgrade.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using G = GameManager;
using Totals = std::map<ItemList, int>;

// Bag and chest together for each kind, so a move between the two changes nothing.
Totals totals() {
  Totals all;
  for (const ItemData& row : G::items) all[row.itemList] = row.inventoryCount + row.stockCount;
  return all;
}

// With every product counted as what it was made from, making changes nothing.
Totals rawTotals() {
  Totals all = totals();
  // Taken from the last recipe to the first, so a product used in a later one is counted before it
  // is broken down itself. Two pieces of something that needs three of an item count as six of it.
  for (auto recipe = allRecipes().rbegin(); recipe != allRecipes().rend(); ++recipe) {
    const int made = std::exchange(all[recipe->itemDataBase->itemList], 0);
    for (const auto& [item, count] : recipe->needItemList) all[item->itemList] += made * count;
  }
  return all;
}

// With what every upgrade so far has cost, buying changes nothing.
Totals totalsBeforeUpgrades() {
  Totals all = totals();
  for (UpgradeController::Mode mode : enumValues<UpgradeController::Mode>()) {
    const Upgrade& upgrade = Upgrade::of(mode);
    // Levels start at 1 and `costs[0]` is the price of reaching level 2, so at level 3 the first
    // two prices are added back.
    for (int level = 1; level < upgrade.level(); ++level) {
      for (const auto [kind, count] : upgrade.costs[level - 1]) all[kind] += count;
    }
  }
  return all;
}

// Less what the ship still needs, repairing changes nothing.
Totals totalsAfterRepair() {
  const auto needs = SaveData::GetClass<SpaceShipRepairData>(SaveKey::repairSpaceShipItemData);
  Totals all = totals();
  // Giving lowers the stock and the need by the same number. With 4 in stock and 10 needed the
  // difference is -6, and after giving 3 it is 1 - 7, still -6.
  all[ItemList::Yarn] -= needs.yarn_needCount;
  all[ItemList::Mine] -= needs.mine_needCount;
  all[ItemList::LavaStone] -= needs.lavaStone_needCount;
  all[ItemList::Shell] -= needs.shell_needCount;
  all[ItemList::BlueStone] -= needs.blueStone_needCount;
  all[ItemList::RedStone] -= needs.redStone_needCount;
  return all;
}

// With what the dump window said at each of its confirmations, dumping changes nothing.
Totals dumped;
Totals totalsBeforeDumping() {
  Totals all = totals();
  for (const auto& [kind, count] : dumped) all[kind] += count;
  return all;
}

// One unit alone would go without a question.
ItemList stackToDump() {
  for (const ItemData& row : ItemManager::GetBagItemDatas()) {
    if (row.inventoryCount > 1) return row.itemList;
  }
  const ItemList kind = G::haveItemList.empty() ? ItemList::Yarn : G::haveItemList.front();
  ItemManager::AddBagItem(kind, 5);
  // These five come from nowhere, so they are taken off the dumped count to keep the sum as it
  // was.
  dumped[kind] -= 5;
  if (const Ref<ItemListWindow> page = Scene::find<ItemListWindow>()) page->ButtonSetting();
  return kind;
}

// The counts can't be negative, the stored weight has to match the one worked out from the items,
// and weight and kinds stay within the bag's limits.
void expectSoundBag() {
  for (const ItemData& row : G::items) ASSERT_GE(std::min(row.inventoryCount, row.stockCount), 0);
  ASSERT_EQ(G::bagWeight, ItemManager::GetBagWeight());
  ASSERT_LE(G::bagWeight, ItemManager::weightLimit());
  ASSERT_LE(ItemManager::GetBagItemKindCount(), G::MAXBagSpace);
  ASSERT_EQ(std::ssize(ItemManager::GetBagItemDatas()), ItemManager::GetBagItemKindCount());
}

class Shuffler : public ItemGame {
 public:
  using ItemGame::ItemGame;

  // Taps at random within `window`, which `open` brings back whenever it has closed.
  void shuffle(const std::string& window, const Action& open, Totals (*conserved)()) {
    const Totals before = conserved();
    const std::vector<ItemData> rows = G::items;
    for (int i = 0; i < 400 && !testing::Test::HasFailure(); ++i) {
      if (!Scene::find(window)) open();
      tapAtRandom();
      expectSoundBag();
      EXPECT_EQ(conserved(), before) << window;
    }
    // If no tap had moved anything, the sums would have matched for nothing.
    EXPECT_NE(G::items, rows) << "nothing was moved in " << window;
  }

 private:
  // Cells and buttons get half of the taps each. None leaves the ship's facility.
  void tapAtRandom() {
    std::vector<VisibleControl> controls = look().controls;
    std::erase_if(controls, [](const VisibleControl& control) {
      return control.name.starts_with("Switch") || control.name == "BackButtonPush" ||
             control.name == "GoalListOpen";
    });
    // Names that end in a digit, the cells, go to the front and the rest is returned. On one draw
    // in two the cells are removed; otherwise the choice is among both.
    const auto buttons =
        std::ranges::partition(controls, [](auto& control) { return std::isdigit(control.name.back()); });
    if (!buttons.empty() && random_.range(0, 2) == 0) controls.erase(controls.begin(), buttons.begin());
    if (controls.empty()) return wait(1);
    const VisibleControl& chosen = controls[random_.range(0, static_cast<int>(controls.size()))];
    // The count is read before the tap, since the window may be gone after it.
    if (chosen.name == "ThrowButton") {
      const ThrowWindow& window = *Scene::find<ThrowWindow>();
      dumped[window.itemData.itemList] += std::stoi(window.countInputField->text);
    }
    tap(chosen.tapPoint);
  }

  // A fixed seed, so a failing run can be repeated tap for tap.
  RandomSource random_{7};
};

// One string of the items and both orders, so a change in order shows as well as one in number.
std::string savedForm() {
  return toJson(G::items).dump() + toJson(G::haveItemList).dump() + toJson(G::stockItemList).dump();
}

void shuffleEverywhere(Shuffler& game) {
  game.board(SpaceShipMode::Upgrade);
  game.shuffle("LifeButtonPush", {}, totalsBeforeUpgrades);
  // Or his revival would end the visit.
  EventFlag::Set(EventFlagList::DEAD_ANIK, true);
  game.board(SpaceShipMode::Repair);
  game.shuffle("ShipBay", {}, totalsAfterRepair);
  EventFlag::Set(EventFlagList::DEAD_ANIK, false);
  game.board(SpaceShipMode::Processing);
  game.shuffle("Recipe0", {}, rawTotals);
  game.board(SpaceShipMode::Storage);
  game.shuffle("Chest0", {}, totals);

  game.standAt(70, true);
  for (ItemList kind : {ItemList::Yarn, ItemList::Mine, ItemList::Hoshikusa}) {
    if (ItemManager::AddBagItem(kind, 9) != kind) break;
  }
  SimpleBaseCampController& camp = game.placeCamp();
  game.shuffle(
      "ItemSend",
      [&] {
        // Transfers use up battery and start a rest, so both are reset each time or the window
        // would soon stop opening.
        camp.battery = 60;
        camp.sendAcceptTime = 0;
        game.push("OpenItemSendWindow");
      },
      totals);

  game.standAt(80);
  game.shuffle(
      "ThrowWindow",
      [&] {
        game.pickInBag(stackToDump());
        game.push("すてる");
      },
      totalsBeforeDumping);
  game.standAt(80);
  game.shuffle(
      "DroneWindow",
      [&] {
        game.pickTool(ItemList::Drone);
        game.push("つかう");
      },
      totals);
}

TEST(Vyr2Items, AreNeitherLostNorDoubledByRandomTapsNorByARelaunch) {
  // The file carries the expected state from the first process to this one, which shares no memory
  // with it.
  const std::filesystem::path note = testDataFolder() / "expected.txt";
  inOwnProcess([&] {
    std::vector<ItemData> rows;
    for (const ItemDataBase& item : itemDataBaseList()) {
      // The first ten normal kinds start with 4 in the bag, the others with none, and each has 12
      // in the chest.
      if (item.itemCategory == ItemCategory::Normal)
        rows.push_back({item.itemList, rows.size() < 10 ? 4 : 0, 12});
    }
    Shuffler game(rows);
    shuffleEverywhere(game);
    game.standAt(80);
    // Quitting through the settings is what saves the game that is continued below.
    game.push({"MenuButtonTap", "SettingsTab", "GameEndButtonPush", "YesButtonPush"});
    std::ofstream(note) << savedForm();
    game.until("title");
  });

  Vyr2Game game;
  game.continueFrom("SelectAuto");
  game.wait(2);
  EXPECT_EQ(savedForm(), std::string(std::istreambuf_iterator<char>(std::ifstream(note).rdbuf()), {}));
}

}  // namespace
}  // namespace VYR2
