/*
 * Sets up a game with a chosen stock and drives it by the names of its controls. The constructor
 * writes the rows to the save, so it has to run before enter(), standAt() or board() starts a
 * scene with them. The helpers that follow build on push(), which waits for a control to appear,
 * so tests can chain taps without timing them.
 */
#include "item_game.h"

#include "common/save_data.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

// The controls are numbered by position in the list, as in Bag0. A kind that is not in the rows
// gives the number after the last one, which names no slot.
std::string placeOf(ItemList kind, const std::vector<ItemData>& rows) {
  return std::to_string(std::ranges::find(rows, kind, &ItemData::itemList) - rows.begin());
}

}  // namespace

// The saved list is replaced as a whole, so the usual starting items are gone. The tools go behind
// the given rows and leave their order as the test wrote it.
ItemGame::ItemGame(const std::vector<ItemData>& rows) {
  quietStory();
  std::vector<ItemData> owned = rows;
  for (ItemList tool : {ItemList::Gun, ItemList::Knife, ItemList::Pickel, ItemList::Device})
    owned.push_back({tool, 1});
  SaveData::SetList(SaveKey::itemData, owned);
}

// Tests rely on what is left out as well: Mine, Hoshikusa and Stone must stay new kinds for this
// bag, and Potion and Yarn must stay in it.
std::vector<ItemData> ItemGame::fullSlots() {
  using enum ItemList;
  std::vector<ItemData> rows;
  for (ItemList kind : {EnergyStoneL, EnergyStoneM, Yarn, Shell, LavaStone, RedStone, BlueStone, YellowLiquid,
                        Potion, MedicalHerbs, SilverLiquidJerry, SilverLiquid}) {
    rows.push_back({kind, 1});
  }
  return rows;
}

void ItemGame::standAt(float x, bool riding) {
  const AreaList area = AreaList::NormalArea1;
  if (riding) {
    // Saved before enter(), so that the buggy is there when the area starts. The sum puts it at x
    // exactly, at its default height above the area's origin.
    SaveBuggyStatus buggy{.area = area};
    buggy.buggyPosition = planOf(area).origin + Vec2{x - planOf(area).origin.x, buggy.buggyPosition.y};
    SaveData::SetClass(SaveKey::saveBuggyStatus, buggy);
  }
  enter(area, x);
  if (riding) push("RideButton");
}

void ItemGame::board(SpaceShipMode facility) {
  // From within the ship it goes straight on to the next facility. Mode and state are set before
  // the scene is loaded, which has to open on them.
  if (Scene::name() != "SpaceShipScene") enter(AreaList::BaseCamp, -6);
  GameManager::spaceShipMode = facility;
  GameManager::gameState = GameState::SpaceShip;
  loadScene("SpaceShipScene");
  waitSeconds(0.25f);
}

void ItemGame::push(const std::string& name) {
  // A control that is already there is tapped at once. One that still has to come gets up to 120
  // steps, and then 0.2 seconds to stop moving, since a tap on a sliding button could miss it.
  if (!control(name)) {
    waitFor([&] { return control(name).has_value(); }, 120);
    waitSeconds(0.2f);
  }
  tap(name);
}

void ItemGame::push(std::initializer_list<std::string> names) {
  for (const std::string& name : names) push(name);
}

void ItemGame::openTab(const std::string& tab) {
  // Tapped only from the field, so two picks in a row do not tap the menu button a second time.
  if (GameManager::gameState == GameState::Main) push("MenuButtonTap");
  waitSeconds(0.2f);
  push(tab);
}

void ItemGame::pickInBag(ItemList kind) {
  openTab("BagTab");
  push("Bag" + placeOf(kind, ItemManager::GetBagItemDatas()));
}

void ItemGame::pickTool(ItemList kind) {
  openTab("ToolTab");
  push("Tool" + placeOf(kind, ItemManager::GetToolItemDatas()));
}

SimpleBaseCampController& ItemGame::placeCamp() {
  // Tops up to one: it adds 1 if he has no camp and 0 if he has one.
  ItemManager::AddToolItem(ItemList::SmallBaseCamp, 1 - inBag(ItemList::SmallBaseCamp));
  pickTool(ItemList::SmallBaseCamp);
  push({"設置", "YesButtonPush", "MenuButtonTap"});
  waitSeconds(0.5f);
  // The camp just placed is the last in the list.
  return *GameManager::simpleBaseCamps.at(GameManager::simpleBaseCamps.size() - 1)
              .baseCamp->get<SimpleBaseCampController>();
}

bool cleared(ClearConditionList goal) { return DeviceController::CheckGoalClear(goal); }

}  // namespace VYR2
