/*
 * Draws the upgrade panel from the chosen card's track and carries an upgrade through to its
 * popup. `choose` and `upgrade` change the state and then call `refresh`, which redraws both tabs,
 * the cards, the holdings and the details. An upgrade saves at once, plays its effect and opens
 * the popup after a delay; closing the popup lifts the guard and announces a newly cleared goal.
 */
#include "vyr1/items/upgrades.h"

#include "common/result_popup.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/ui/button.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/story_calls.h"

namespace VYR1 {
namespace {

std::string levelName(const UpgradeTrack& track, int level) {
  const bool highest = level >= track.highestLevel();
  if (track.kind == kyoka::Kind::knife) return "Lv " + (highest ? "MAX" : std::to_string(level));
  return highest ? "MAX" : "LV " + std::to_string(level);
}

void showCard(const kyoka::Card& card, bool chosen) {
  const int level = card.track.level();
  card.button->selected = chosen;
  card.levelText->text = levelName(card.track, level);
  // One block for each step already taken: level 3 lights the first two, level 1 none.
  for (int i = 0; i < std::ssize(card.blocks); ++i) card.blocks[i]->setActive(i < level - 1);
}

void showRow(const kyoka::MaterialRow& row, int need) {
  const int have = itemlist::of(row.id).have();
  row.have->text = std::to_string(have);
  row.need->text = std::to_string(need);
  for (const Ref<Label>& label : {row.have, row.separator, row.need}) label->color = needColor(have >= need);
  row.shortage->setActive(have < need);
}

void showDetail(const kyoka::Window& window, const UpgradeTrack& track) {
  window.CT->text = track.name.get();
  window.t1->text = track.about.get();
  window.stateObjects->setActive(!track.maxed());
  // At the highest level there is no next step to name or to price, and the objects for it are
  // hidden.
  if (track.maxed()) return;
  window.CLV->text = levelName(track, track.level()) + " → " + levelName(track, track.level() + 1);
  for (const kyoka::MaterialRow& row : window.rows) showRow(row, track.cost(row.id));
}

}  // namespace

void kyoka::choose(Kind kind) {
  setSE::SE(setSE::Tap);
  chosen = kind;
  // The knife is not remembered here, so that the equipment tab returns to the battery or the
  // life.
  if (kind != Kind::knife) mode = kind;
  for (const Card& card : cards) card.effect->setActive(false);
  refresh();
}

void kyoka::refresh() const {
  const Window& shown = chosen == Kind::knife ? weponWindow : soubiWindow;
  for (const Window* window : {&soubiWindow, &weponWindow}) {
    window->root->setActive(window == &shown);
    window->tab->selected = window == &shown;
  }
  // Compared by address, which works because `chosenCard` returns a reference into `cards`.
  for (const Card& card : cards) showCard(card, &card == &chosenCard());
  for (const auto& [id, label] : holdings) label->text = std::to_string(itemlist::of(id).have());
  showDetail(shown, chosenCard().track);
}

void kyoka::upgrade() {
  // `popupflag` is set from the upgrade until its popup is closed, so a second press during the
  // delay takes no more materials.
  if (popupflag || !chosenCard().track.canUpgrade()) return;
  popupflag = true;
  // Lives to the end of the function and so spans the saves of both the upgrade and the goal.
  const SaveData::Together oneSave;
  chosenCard().track.upgrade();
  // Read after the upgrade, since `goal` looks at the level just reached. A goal cleared before
  // gives no announcement.
  const std::optional<int> goal = chosenCard().track.goal();
  newGoal = goal && saveGoal(*goal) ? goal : std::nullopt;
  setSE::SE(setSE::Upgrade);
  replay(*chosenCard().effect);
  guard->setActive(true);
  after(characterset::resultDelay, [this] { openPopup(); });
  refresh();
}

void kyoka::openPopup() const {
  const UpgradeTrack& track = chosenCard().track;
  kindText->text = track.name.get();
  // The level has already risen by now, so the one before is one less.
  levelBefore->text = std::to_string(track.level() - 1);
  levelAfter->text = std::to_string(track.level());
  desc->text = track.done.get();
  popupWindow->setActive(true);
}

void kyoka::closePopup() {
  // Only the first close after an upgrade gets past this, so its goal is announced once.
  if (!std::exchange(popupflag, false)) return;
  closeResult(*popupWindow);
  guard->setActive(false);
  checkGoalList();
}

void kyoka::checkGoalList() const {
  if (newGoal) announceGoal(*newGoal);
}

}  // namespace VYR1
