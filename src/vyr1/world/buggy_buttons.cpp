/*
 * Handles the buttons at the buggy and the alert that refuses a ride or a charge. showButtons()
 * uses the side that chooseButtonSide() picked, and hideButtons() clears every side. An alert
 * locks the player until alertClose() releases him.
 */
#include "common/language.h"
#include "common/sound_players.h"
#include "platform/ui/label.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/field_buttons.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// The endings of the buttons' animation flags, by `buggy::ButtonSide`.
constexpr const char* sideNames[] = {"", "Left", "Right"};
constexpr float japaneseSpacing = 20;

bool holdsBatteryPack() {
  return std::ranges::any_of(itemlist::item,
                             [](const itemdata& item) { return item.isBatteryPack() && item.Istock > 0; });
}

}  // namespace

void buggy::writeLabels() {
  rideText->text = tr("乗る", "Get in");
  chargeText->text = tr("充電", "Charging");
  getOffText->text = tr("降りる", "Get out");
  for (const auto& label : {rideText, chargeText, getOffText}) {
    label->style.letterSpacing = inEnglish() ? 0 : japaneseSpacing;
  }
}

void buggy::chooseButtonSide() {
  // Both bounds are inclusive. With bounds 5 and 30, x 30 puts the buttons on the left, x 5 on the
  // right and x 12 in the middle.
  btnState = pos.x >= mapPoint_Right  ? ButtonSide::Left
             : pos.x <= mapPoint_Left ? ButtonSide::Right
                                      : ButtonSide::Middle;
}

void buggy::showButtons() {
  // Written at each showing, so the labels follow the current language.
  writeLabels();
  setShown(*btnAnim, sideNames[static_cast<int>(btnState)], true);
}

void buggy::hideButtons() {
  // The side may have changed since the buttons were shown, so clearing only the current one could
  // leave another set visible.
  for (const char* side : sideNames) setShown(*btnAnim, side, false);
}

void buggy::showGetOff(bool shown) { setShown(*downbtnAnim, "", shown); }

void buggy::ridebtn() {
  if (move::movemode != MoveMode::Free) return;
  if (buggybattery <= 0) {
    return alert(tr("バギーのバッテリーがないため、乗車できません",
                    "Since there is no battery of the buggy, you can't ride it."));
  }
  // Must come before storeMoveMode(), because it sets the mode to be stored.
  ride();
  storeMoveMode();
  SaveData::Save();
}

void buggy::chargebtn() {
  if (!playerInControl()) return;
  if (!holdsBatteryPack()) {
    return alert(tr("バギーの充電に必要なバッテリーが足りません", "short of the battery to do"));
  }
  // Charging happens from the bag, so this only opens the menu there; the battery is not changed
  // here.
  const Ref<itembtn> menu = Scene::find<itembtn>("MainCanvas");
  menu->itemlistshow();
  menu->act(itembtn::Tab::Bag);
}

void buggy::alert(std::string text) {
  alertText->text = std::move(text);
  alertButtonText->text = tr("はい", "OK");
  setSE::SE(setSE::Refuse);
  alertWindow->setActive(true);
  lockPlayer();
}

// For the player's own answer. dismissDialogs() hides the window without this, to keep him locked.
void buggy::alertClose() {
  alertWindow->setActive(false);
  releasePlayer();
}

}  // namespace VYR1
