/*
 * Shows the upgrades as tabs and carries a purchase through to its result popup. Every tab change
 * and purchase ends in show, which refreshes the owned materials and all panes, not just the open
 * one. buttonTouchFlag links buying and closing: a purchase lowers it, closing the popup raises
 * it, and only then is the goal reported.
 */
#include "vyr2/items/upgrade_controller.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/result_popup.h"
#include "platform/ui/button.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/upgrade.h"

namespace VYR2 {

void UpgradeController::TabButtonPush(Mode tab) {
  SEController::SetSE(Sound::Tap);
  show(tab);
}

void UpgradeController::show(Mode tab) {
  mode = tab;
  SettingHaveItem();
  for (Mode each : enumValues<Mode>()) {
    const Pane& pane = panes[static_cast<size_t>(each)];
    pane.detail->setActive(each == mode);
    pane.button->selected = each == mode;
    pane.button->title->color = each == mode ? button_forcusTextColor : button_defaultTextColor;
    fillPane(pane, Upgrade::of(each));
  }
}

void UpgradeController::SettingHaveItem() const {
  for (const auto& [kind, text] : haveItemTexts)
    text->text = std::to_string(ItemManager::GetItemHaveCount(kind));
}

void UpgradeController::fillPane(const Pane& pane, const Upgrade& upgrade) const {
  const int level = upgrade.level();
  const bool atMax = upgrade.atMax();
  pane.levelText->text = "Lv " + upgrade.levelName(level);
  // At level 3 the first three segments show, with links lit on the first two. At the maximum the
  // last segment's link is lit too.
  for (int i = 0; i < std::ssize(pane.levelGuageList); ++i) {
    pane.levelGuageList[i]->setActive(i < level);
    pane.levelGuageList[i]->child(0).setActive(atMax || i < level - 1);
  }
  pane.detail_levelText->text =
      atMax ? "" : fmt::format("Lv {} → Lv {}", level, upgrade.levelName(level + 1));
  pane.detail_Text->text = (atMax ? upgrade.maxDescription : upgrade.description).get();
  pane.upgradeButton->setActive(!atMax);
  for (const CostRow& row : pane.costRows) row.row->setActive(!atMax);
  if (!atMax) fillCosts(pane, upgrade);
}

void UpgradeController::fillCosts(const Pane& pane, const Upgrade& upgrade) const {
  for (size_t i = 0; i < pane.costRows.size(); ++i) {
    // at() throws if a step names fewer materials than the pane has rows, so each step needs an
    // entry for every row.
    const auto [kind, needed] = upgrade.nextCost().at(i);
    const int owned = ItemManager::GetItemHaveCount(kind);
    const CostRow& row = pane.costRows[i];
    row.countText->text = fmt::format("{} / {}", owned, needed);
    row.countText->color = owned < needed ? detail_erroroTextColor : detail_defaultTextColor;
    row.errorText->setActive(owned < needed);
  }
}

void UpgradeController::UpgradeButtonPush() {
  const Upgrade& upgrade = Upgrade::of(mode);
  // Affordability comes first, so a refused push leaves the flag raised. Once it is lowered,
  // further pushes do nothing until the popup closes.
  if (!upgrade.affordable() || !std::exchange(buttonTouchFlag, false)) return;
  SEController::SetSE(Sound::Upgrade);
  // Must precede buy(), since it reads the current level: buying at level 2 shows 2 and 3, but
  // afterwards it would show 3 and 4.
  showResult(upgrade);
  upgrade.buy();
  show(mode);
}

void UpgradeController::showResult(const Upgrade& upgrade) const {
  popup_kindText->text = upgrade.name.get();
  popup_levelText_before->text = upgrade.levelName(upgrade.level());
  popup_levelText_after->text = upgrade.levelName(upgrade.level() + 1);
  popup_expText->text = upgrade.explanation.get();
  replay(*popup);
}

void UpgradeController::ClosePopup() {
  // A flag that was already raised means no result is waiting to be closed.
  if (std::exchange(buttonTouchFlag, true)) return;
  SEController::SetSE(Sound::Back);
  closeResult(*popup);
  Upgrade::of(mode).reportGoal();
}

}  // namespace VYR2
