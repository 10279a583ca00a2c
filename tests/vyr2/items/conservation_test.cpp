#include <filesystem>
#include <fstream>
#include <map>

#include "common/system_script.h"
#include "item_game.h"
#include "platform/core/random.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

using G = GameManager;
using Totals = std::map<ItemList, int>;

Totals totals() {
  Totals all;
  for (const ItemData& row : G::items) all[row.itemList] = row.inventoryCount + row.stockCount;
  return all;
}

// With every product counted as what it was made from, making changes nothing.
Totals rawTotals() {
  Totals all = totals();
  for (auto recipe = allRecipes().rbegin(); recipe != allRecipes().rend(); ++recipe) {
    const int made = std::exchange(all[recipe->itemDataBase->itemList], 0);
    for (const auto& [item, count] : recipe->needItemList) all[item->itemList] += made * count;
  }
  return all;
}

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
    const auto buttons =
        std::ranges::partition(controls, [](auto& control) { return std::isdigit(control.name.back()); });
    if (!buttons.empty() && random_.range(0, 2) == 0) controls.erase(controls.begin(), buttons.begin());
    if (controls.empty()) return wait(1);
    tap(controls[random_.range(0, static_cast<int>(controls.size()))].tapPoint);
  }

  RandomSource random_{7};
};

std::string savedForm() {
  return toJson(G::items).dump() + toJson(G::haveItemList).dump() + toJson(G::stockItemList).dump();
}

void shuffleEverywhere(Shuffler& game) {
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
        camp.battery = 60;
        camp.sendAcceptTime = 0;
        game.push("OpenItemSendWindow");
      },
      totals);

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
  const std::filesystem::path note = testDataFolder() / "expected.txt";
  inOwnProcess([&] {
    std::vector<ItemData> rows;
    for (const ItemDataBase& item : itemDataBaseList()) {
      if (item.itemCategory == ItemCategory::Normal)
        rows.push_back({item.itemList, rows.size() < 10 ? 4 : 0, 12});
    }
    Shuffler game(rows);
    shuffleEverywhere(game);
    game.standAt(80);
    game.push({"MenuButtonTap", "SettingsTab", "GameEndButtonPush", "YesButtonPush"});
    std::ofstream(note) << savedForm();
    game.until("title");
  });

  Game game;
  SystemScript::gameVersion = SystemScript::GameVersion::VYR2;
  game.loadScene("title");
  for (const char* button : {"StartBtn", "StartSelect_Continue", "SelectAuto"}) {
    game.waitSeconds(2);
    game.tap(button);
  }
  game.until("Main_VYR2");
  game.wait(2);
  EXPECT_EQ(savedForm(), std::string(std::istreambuf_iterator<char>(std::ifstream(note).rdbuf()), {}));
}

}  // namespace
}  // namespace VYR2
