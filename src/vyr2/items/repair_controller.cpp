/*
 * Runs the screen on which the player hands over materials to repair the ship. What is still
 * needed lives in SaveData; SettingView() rebuilds the rows, the percentage and the gauge from it
 * and from the items in hand. A delivery goes from SelectButton() through stepTo(), which settles
 * the amount, to SetButton(), which stores the lower need, takes the items, redraws and reports
 * the goals reached. When nothing remains, complete() plays the ending and returns to the field.
 */
#include "vyr2/items/repair_controller.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/fade.h"
#include "common/language.h"
#include "common/result_popup.h"
#include "common/save_data.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

constexpr int revivalPercent = 30;  // the medical pod works from here on
constexpr int halfwayPercent = 50;
constexpr float revealSeconds = 1, sparkleSeconds = 2, noticeSeconds = 4;

// Ties an item to its field in SpaceShipRepairData. The full amount is the field's value in a
// default-constructed object, so changing that default changes the total as well.
struct Material {
  ItemList item;
  int SpaceShipRepairData::*needCount;

  int total() const { return SpaceShipRepairData{}.*needCount; }
};

// In the order of `RepairController::Kind`.
constexpr Material materials[RepairController::kindCount] = {
    {ItemList::Yarn, &SpaceShipRepairData::yarn_needCount},
    {ItemList::Mine, &SpaceShipRepairData::mine_needCount},
    {ItemList::LavaStone, &SpaceShipRepairData::lavaStone_needCount},
    {ItemList::Shell, &SpaceShipRepairData::shell_needCount},
    {ItemList::BlueStone, &SpaceShipRepairData::blueStone_needCount},
    {ItemList::RedStone, &SpaceShipRepairData::redStone_needCount}};

// The clamp holds each need between zero and its total, which keeps the percentage within 0 to 100
// and the sliders within 0 to 1 whatever was stored.
SpaceShipRepairData storedNeeds() {
  auto needs = SaveData::GetClass<SpaceShipRepairData>(SaveKey::repairSpaceShipItemData);
  for (const Material& material : materials) {
    needs.*material.needCount = std::clamp(needs.*material.needCount, 0, material.total());
  }
  return needs;
}

void returnToField() {
  Scene::find<Fade>()->FadeIn(Default::fadeStep, [] {
    GameManager::gameState = GameState::Main;
    Scene::load("Main_VYR2");
  });
}

void showRow(const RepairData& row, int total) {
  row.haveCountText->text = fmt::format("所持:{}", row.haveCount);
  row.needCountText->text = fmt::format("必要:{}", row.needCount);
  // The delivered share: with 20 in total and 5 still needed, 1 - 5/20 gives 0.75. The casts
  // prevent an integer division.
  row.progress->setValue(1 - static_cast<float>(row.needCount) / static_cast<float>(total));
  row.errorText->setActive(row.needCount > 0 && row.haveCount == 0);
  row.doneMark->setActive(row.needCount == 0);
}

}  // namespace

ItemList RepairController::itemOf(Kind kind) { return materials[static_cast<int>(kind)].item; }

int RepairController::GetRepairPercent() {
  const SpaceShipRepairData needs = storedNeeds();
  int total = 0, remaining = 0;
  for (const Material& material : materials) {
    total += material.total();
    remaining += needs.*material.needCount;
  }
  // Multiplying first keeps the precision, and the division rounds down, so 100 is reached only
  // when nothing remains: 299 of 300 gives 99.
  return (total - remaining) * 100 / total;
}

// The alpha is set before SettingView(), because that can call complete(), which raises the flag
// and fades the ship in from the alpha set here.
void RepairController::start() {
  shipObj->tint.a = GameManager::repairSpaceShipFlag ? 1 : 0;
  SettingView();
}

void RepairController::update() {
  if (Input::held() && !Pointer::popupAt(Input::position())) closePopups();
}

void RepairController::SettingView() {
  const SpaceShipRepairData needs = storedNeeds();
  for (int i = 0; i < kindCount; ++i) {
    repairDatas[i].needCount = needs.*materials[i].needCount;
    repairDatas[i].haveCount = ItemManager::GetItemHaveCount(materials[i].item);
    showRow(repairDatas[i], materials[i].total());
  }
  closePopups();
  const int percent = GetRepairPercent();
  percentText->text = fmt::format("修復率 : {}%", percent);
  percentGauge->setValue(static_cast<float>(percent) / 100);
  if (percent == 100) complete();
}

// Offers a select button only where at least one item can be delivered; stepTo() relies on this.
void RepairController::closePopups() {
  for (const RepairData& each : repairDatas) {
    each.popup->setActive(false);
    each.selectButton->setActive(each.deliverable() > 0);
  }
}

void RepairController::SelectButton(Kind selected) {
  kind = selected;
  row().popup->setActive(true);
  row().selectButton->setActive(false);
  stepTo(1);
}

// std::clamp needs an upper bound of at least 1, so this may run only for a row with something to
// deliver. With 3 in hand and 5 needed, asking for 4 gives 3.
void RepairController::stepTo(int count) {
  SEController::SetSE(Sound::Tap);
  setCount = std::clamp(count, 1, row().deliverable());
  row().createCountField->text = std::to_string(setCount);
}

void RepairController::SetButton() {
  SEController::SetSE(Sound::Confirm);
  replay(*row().frameEffect);
  // The new need is stored and the items are taken before SettingView(), which reads both afresh.
  // The amount was clamped to the row's need, so the result does not fall below zero.
  SpaceShipRepairData needs = storedNeeds();
  needs.*materials[static_cast<int>(kind)].needCount -= setCount;
  SaveData::SetClass(SaveKey::repairSpaceShipItemData, needs);
  ItemManager::UseItem({{itemOf(kind), setCount}});
  SettingView();
  reportProgress();
}

void RepairController::reportProgress() {
  const int percent = GetRepairPercent();
  if (percent >= 100) DeviceController::GoalClear(ClearConditionList::GetSpaceShipItem2, false);
  // Setting REVIVAL_ANIK below makes this false on later deliveries, so the alert is shown once.
  const bool revives = percent >= revivalPercent && !EventManager::CheckFlag(EventFlagList::DEAD_ANIK) &&
                       !EventManager::CheckFlag(EventFlagList::REVIVAL_ANIK);
  if (revives) {
    SEController::SetSE(Sound::RepairAlert);
    EventFlag::Set(EventFlagList::REVIVAL_ANIK, true);
    alert.show(tr("修復率が30%を超えた！", "You got over 30% repairing rate!"));
  }
  if (percent >= halfwayPercent) DeviceController::GoalClear(ClearConditionList::GetSpaceShipItem1, !revives);
}

void RepairController::AlertClose() {
  // The exchange clears the flag as it reads it, so a second press does nothing and the fade is
  // not started twice.
  if (!std::exchange(buttonTouchFlag, false)) return;
  SEController::SetSE(Sound::Confirm);
  returnToField();
}

// The flag is saved before the animation, so leaving midway does not lose the repair. The ship
// then fades in for one second, the popup opens, and four seconds later the field is loaded.
void RepairController::complete() {
  GameManager::repairSpaceShipFlag = true;
  SaveData::SetBool(SaveKey::repairSpaceShipFlag, true);
  SaveData::Save();
  SEController::SetSE(Sound::Repaired);
  touchBanImage->setActive(true);
  repairParticle->setActive(true);
  repairParticle->destroyAfter(sparkleSeconds);
  Tween(object())
      .fade(*shipObj, 1, revealSeconds)
      .then([this] { repairPopup->setActive(true); })
      .wait(noticeSeconds)
      .then(returnToField);
}

}  // namespace VYR2
