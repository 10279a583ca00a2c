/*
 * Keeps the bag in step with the item table, which holds the counts that are saved. itemupdate
 * changes a count there, carries the change into the weight and the copied lists, asks for a
 * redraw and saves. When a scene starts, the lists are emptied, then rebuilt from the whole table
 * after a short delay. Drawing is left to update, which redraws once however many changes came
 * before it.
 */
#include "vyr1/items/inventory.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "vyr1/items/item_display.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/weapon_button.h"

namespace VYR1 {
namespace {

constexpr float loadDelay = 0.1f;

int countAfter(const itemdata& record, Inventory::Change mode, int count) {
  switch (mode) {
    case Inventory::Change::Add:
      // The drone never stacks.
      return record.id == ItemId::Drone && record.Istock > 0 ? record.Istock : record.Istock + count;
    case Inventory::Change::Remove:
      return record.Istock - count;
    case Inventory::Change::RemoveAll:
      break;
  }
  return 0;
}

// A kind keeps its place in its list, and a new one goes last.
void updateCopy(const itemdata& record) {
  std::vector<itemdata>& list = record.isMaterial() ? Inventory::Invent : Inventory::other;
  const auto copy = std::ranges::find(list, record.id, &itemdata::id);
  if (copy == list.end()) {
    if (record.Istock > 0) list.push_back(record);
  } else if (record.Istock > 0) {
    *copy = record;
  } else {
    list.erase(copy);
  }
}

void refreshRadar() {
  if (const auto radar = Scene::find<itemRadar>("itemRadarM")) radar->setradar();
}

void welcome(ToolEffect tool) {
  switch (tool) {
    case ToolEffect::DennisRecord:
    case ToolEffect::KirRecord:
      return openCrewRecord(tool);
    case ToolEffect::Gun:
    case ToolEffect::Stone:
      return weaponbtn::setweapon();
    case ToolEffect::Radar:
      return refreshRadar();
    default:
      return;
  }
}

// A find leaves the field for good before the log accepts it, and the log's queue does not outlast the app.
void restoreLostFinds() {
  for (const ItemId id : checkItem::takenTools()) {
    // A find that is still queued is left to the log, or it would be counted twice.
    const bool waiting = std::ranges::count(itemlog::List, id, &itemlog::Entry::id) > 0;
    if (!itemlist::held(id) && !waiting) itemlist::of(id).Istock = 1;
  }
}

std::vector<ItemStack> stacksOf(const std::vector<itemdata>& records) {
  std::vector<ItemStack> stacks;
  for (const itemdata& record : records) stacks.push_back(stackOf(record, record.Istock));
  return stacks;
}

}  // namespace

void Inventory::itemupdate(ItemId id, Change mode, int count) {
  itemdata& record = itemlist::of(id);
  const int held = std::max(countAfter(record, mode, count), 0);
  // Uses the clamped count and must run before Istock is overwritten. With 2 held at weight 3,
  // removing 5 gives -3, which becomes 0, and takes 6 off the weight rather than 15.
  weight += record.weight * (held - record.Istock);
  record.Istock = held;
  updateCopy(record);
  updateitem();
  itemlist::save();
  if (mode == Change::Add) welcome(record.toolEffect());
}

void Inventory::start() {
  after(loadDelay, [this] { itemload(); });
  Invent.clear();
  other.clear();
  item::itemp = 0;
  mainstatus::MAXInventory = mainstatus::bagCells;
  // The drone is set to exactly one, whatever was saved.
  itemlist::of(ItemId::Drone).Istock = 1;
  restoreLostFinds();
  itemlist::save();
}

void Inventory::itemload() {
  // Emptied again, since a change during the delay may already have put copies here, out of the
  // table's order.
  Invent.clear();
  other.clear();
  for (const itemdata& record : itemlist::item) updateCopy(record);
  weight = itemlist::bagWeight();
  weaponbtn::setweapon();
  refreshRadar();
  updateitem();
}

void Inventory::update() {
  if (std::exchange(updateflag, false)) redraw();
}

void Inventory::redraw() {
  slider.show(weight, mainstatus::MAXWeight);
  // The mark is dropped with each redraw, since a kind that ran out moves those after it up a
  // cell.
  namedel();
  mainbtn.show(stacksOf(Invent));
  otherbtn.show(stacksOf(other));
  stonetext->text = std::to_string(itemlist::of(ItemId::Stone).Istock);
}

void Inventory::namedel() const {
  details.clear();
  mainbtn.focus(ItemGrid::none);
  otherbtn.focus(ItemGrid::none);
}

}  // namespace VYR1
