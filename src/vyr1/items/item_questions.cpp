/*
 * Handles the two popups that ask about one item: how many to discard, and who gets a battery
 * pack. open() copies the record, the buttons work on that copy, and a release outside closes the
 * popup after a short delay.
 */
#include "vyr1/items/item_questions.h"

#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_effects.h"

namespace VYR1 {
namespace {

constexpr float closeDelay = 0.1f;

}  // namespace

void ItemQuestion::open(const itemdata& record) {
  data = record;
  itemImage->picture = itemlist::icon(record.id);
  itemName->text = record.name;
  itemNum->text = std::to_string(record.Istock);
  object().setActive(true);
}

void ItemQuestion::update() {
  // A release over the popup is recognised by the object's name.
  if (!Input::released() || Pointer::popupAt(Input::position()).name == object().name) return;
  after(closeDelay, [this] { rug(); });
}

void itemlistpopsuteru::suteruset(const itemdata& record) {
  open(record);
  setCount(1);
}

void itemlistpopsuteru::adjust(int wanted) {
  setSE::SE(setSE::Tap);
  // Drops a close that is still waiting, so that the popup stays open while the count is being
  // changed.
  cancelCalls();
  setCount(wanted);
}

void itemlistpopsuteru::setCount(int wanted) {
  // With 5 held, plus at 5 asks for 6 and stays at 5, leaving 0.
  count = std::clamp(wanted, 0, data.Istock);
  t1->text = std::to_string(count);
  itemNum->text = std::to_string(data.Istock - count);
}

void itemlistpopsuteru::steru() {
  setSE::SE(setSE::Open);
  Inventory::itemupdate(data.id, Inventory::Change::Remove, count);
  object().setActive(false);
}

void itemlistpopsuteru::rug() {
  setSE::SE(setSE::Back);
  ItemQuestion::rug();
}

void itemlistpopuseselect::useMe() {
  const SaveData::Together oneSave;
  if (chargeSuit(data.id, alertWindow)) rug();
}

void itemlistpopuseselect::useBuggy() {
  const SaveData::Together oneSave;
  if (chargeBuggy(data.id, alertWindow)) rug();
}

}  // namespace VYR1
