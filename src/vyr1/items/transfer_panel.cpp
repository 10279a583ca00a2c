/*
 * Shows two grids, one for each side of a single item table, and moves pieces of the chosen
 * material between the two counts of its record. A tap sets `mode` and `selectIndex`; `set` then
 * redraws everything and works out `MAX`, which bounds the count that `transfer` moves. Derived
 * panels supply the table and learn of each move through `onMoved`, which runs before the redraw.
 */
#include "vyr1/items/transfer_panel.h"

#include "common/sound_players.h"
#include "platform/ui/label.h"
#include "vyr1/items/main_status.h"

namespace VYR1 {
namespace {

using Side = TransferPanel::Side;

int countOn(Side side, const itemdata& record) { return side == Side::Bag ? record.Istock : record.Sstock; }

}  // namespace

void TransferPanel::push(Side side, int index) {
  // `index` counts the records shown on that side, not the rows of the table, so a tap on an empty
  // cell ends here.
  if (index >= std::ssize(recordsOn(side))) return;
  setSE::SE(setSE::Tap);
  mode = side;
  selectIndex = index;
  set();
}

void TransferPanel::plus() {
  setSE::SE(setSE::Tap);
  if (mode == Side::None) return;
  if (inp.value() >= MAX) return onCountAtLimit();
  inp.set(inp.value() + 1);
}

void TransferPanel::minus() {
  setSE::SE(setSE::Tap);
  inp.set(std::max(inp.value() - 1, 0));
}

void TransferPanel::all() {
  setSE::SE(setSE::Tap);
  inp.set(MAX);
}

void TransferPanel::transfer() {
  itemdata* record = chosen();
  if (!record || inp.value() == 0) return;
  setSE::SE(setSE::Item);
  if (mode == Side::Store && !itemlist::bagHasCellFor(*record, table())) return onBagFullOfKinds();
  // Moving 3 out of the store adds 3 to `Istock` and takes 3 from `Sstock`; out of the bag the
  // signs turn round. The sum of both stays the same.
  const int intoBag = mode == Side::Store ? inp.value() : -inp.value();
  record->Istock += intoBag;
  record->Sstock -= intoBag;
  onMoved();
  set();
}

void TransferPanel::ALLC() {
  setSE::SE(setSE::Item);
  for (itemdata* record : recordsOn(Side::Bag)) record->Sstock += std::exchange(record->Istock, 0);
  onMoved();
  selectIndex = ItemGrid::none;
  set();
}

void TransferPanel::reset(Side labelFor) {
  mode = Side::None;
  selectIndex = ItemGrid::none;
  btnText->text = moveLabel(labelFor);
  set();
}

std::vector<itemdata*> TransferPanel::recordsOn(Side side) {
  std::vector<itemdata*> records;
  for (itemdata& record : table()) {
    if (record.isMaterial() && countOn(side, record) > 0) records.push_back(&record);
  }
  return records;
}

// Looked up afresh each time, because a move can empty a stack and shift the ones after it. Null
// when the index no longer meets a record.
itemdata* TransferPanel::chosen() {
  const std::vector<itemdata*> records = recordsOn(mode);
  return selectIndex >= 0 && selectIndex < std::ssize(records) ? records[selectIndex] : nullptr;
}

void TransferPanel::set() {
  // Stays 0 unless `detail` raises it, so with nothing chosen the count ends at 0 and the move
  // button does nothing.
  MAX = 0;
  details.clear();
  fill(chestbtn, Side::Store);
  fill(bagbtn, Side::Bag);
  slider.show(itemlist::bagWeight(table()), mainstatus::MAXWeight);
  if (const itemdata* record = chosen()) detail(*record);
  // Starts at one piece, or at 0 when not even one fits into the bag.
  inp.set(std::min(MAX, 1));
}

void TransferPanel::fill(const ItemGrid& grid, Side side) {
  std::vector<ItemStack> stacks;
  for (const itemdata* record : recordsOn(side)) stacks.push_back(stackOf(*record, countOn(side, *record)));
  grid.show(stacks);
  grid.focus(side == mode && chosen() ? selectIndex : ItemGrid::none);
}

void TransferPanel::detail(const itemdata& record) {
  showDetails(details, record);
  btnText->text = moveLabel(mode);
  MAX = countOn(mode, record);
  // Only the bag has a limit: with 20 in the store and room for 6, `MAX` is 6, while from the bag
  // the whole stack may go.
  if (mode == Side::Store) MAX = std::min(MAX, itemlist::piecesThatFit(record, table()));
}

}  // namespace VYR1
