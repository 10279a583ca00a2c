/*
 * Adds the limits and the price of a camp to the general transfer window. Enabling it reads the
 * mode and the camp, which must be set by then, and fills the matching grid; the weight still
 * allowed and the battery price then follow the chosen rows. SendButton() pays, moves the items,
 * starts the camp's wait and closes the window.
 */
#include "vyr2/items/simple_base_camp_item_send.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_window.h"

namespace VYR2 {
namespace {

constexpr int weightPerTransfer = 5;

}  // namespace

void SimpleBaseCampItemSend::onEnable() {
  const bool sending = mode == Mode::Send;
  const int room = ItemManager::weightLimit() - GameManager::bagWeight;  // negative for an overweight bag
  // Receiving is also bounded by the bag: with room for 3 the limit is 3, while sending allows 5.
  // A negative room gives a negative limit, so objection() then refuses everything.
  initMaxWeight = sending ? weightPerTransfer : std::min(weightPerTransfer, room);
  titleText->text =
      sending ? "倉庫に転送するアイテムを選んでください" : "倉庫から転送するアイテムを選んでください";
  sendMode->setActive(sending);
  receiveMode->setActive(!sending);
  sourceButtons = sending ? bagButtons : chestButtons;
  begin(sending ? bagRows() : chestRows(false));
  showLimits();
}

void SimpleBaseCampItemSend::showLimits() {
  acceptSendMaxWeightText->text = fmt::format("残り転送可能重量：{}", maxWeight());
  acceptSendMaxBatteryText->text =
      fmt::format("使用バッテリー：{}/{}", price(), setSimpleBaseCampController->battery);
}

int SimpleBaseCampItemSend::price() const { return chosenWeight() * Default::sbcUnitSendBattery; }

int SimpleBaseCampItemSend::plannedBagWeight() const {
  return mode == Mode::Send ? TransferWindow::plannedBagWeight() : GameManager::bagWeight + chosenWeight();
}

// The test for a positive weight also prevents a division by zero. Adding an item of weight 2 with
// 5 left allows 5 / 2 = 2, or fewer if the row holds fewer.
int SimpleBaseCampItemSend::mostByPlus() const {
  const int weight = ItemManager::GetItemWeight(selectedKind());
  const bool limited = itemSelectMode == ItemSelectMode::Add && weight > 0;
  return limited ? std::min(setItemData.count, maxWeight() / weight) : setItemData.count;
}

std::string SimpleBaseCampItemSend::infoLine() const {
  const ItemData& row = setItemData.itemData;
  return TransferWindow::infoLine() + (mode == Mode::Send ? fmt::format("  倉庫{}個", row.stockCount)
                                                          : fmt::format("  手持{}個", row.inventoryCount));
}

// An empty string means that the selection may be added. When receiving, the bag's own reasons are
// given before the transfer limit.
std::string SimpleBaseCampItemSend::objection() const {
  if (std::string reason = mode == Mode::Receive ? bagObjection() : ""; !reason.empty()) return reason;
  if (ItemManager::GetItemWeight(selectedKind(), setCount) <= maxWeight()) return {};
  return "転送できるアイテムの重量を超えているため、追加できません";
}

// The kinds already chosen are counted with the selected one, because they will need bag slots
// too. The weight test covers the selection alone; maxWeight() is what subtracts the rows chosen
// before.
std::string SimpleBaseCampItemSend::bagObjection() const {
  std::vector<ItemList> kinds{selectedKind()};
  for (const MoveItemData& row : addItemDataList) kinds.push_back(row.itemData.itemList);
  if (!ItemManager::CheckBagSpace(kinds)) {
    return tr("BAGのアイテム枠がいっぱいになるため、追加できません", "Item type of bag is full");
  }
  if (ItemManager::GetItemWeight(selectedKind(), setCount) <= ItemManager::freeWeight()) return {};
  return tr("BAGの重量が足りないため、追加できません", "Item type of bag is full");
}

void SimpleBaseCampItemSend::SendButton() {
  if (addItemDataList.empty()) return;
  // UseBattery() both tests and pays, so a refusal leaves battery, bag and chest as they were.
  if (!setSimpleBaseCampController->UseBattery(price())) {
    return refuse(
        tr("アイテム転送に必要な簡易拠点のバッテリーが足りません", "short of this BaseCamp's battery to do"));
  }
  SEController::SetSE(Sound::Confirm);
  mode == Mode::Send ? ItemManager::moveToChest(chosen()) : ItemManager::moveToBag(chosen());
  // The wait is proportional to the weight moved. While it is above zero, the camp refuses to open
  // the transfer dialogs.
  setSimpleBaseCampController->sendAcceptTime = static_cast<float>(chosenWeight()) * Default::sbcUnitSendTime;
  GameManager::simpleBaseCampWindow->CloseItemSend_DoNotSound();
}

}  // namespace VYR2
