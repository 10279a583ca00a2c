/*
 * Turns a tap on a menu cell into the item's details and, where something can be done with it, the
 * popup beside the cell. tapped() finds the record by the cell's number, and describe() shows it
 * before the popup is prepared.
 */
#include "vyr1/items/menu_cells.h"

#include "common/sound_players.h"
#include "vyr1/items/item_display.h"
#include "vyr1/items/item_popup.h"

namespace VYR1 {

const itemdata* MenuCell::tapped(const std::vector<itemdata>& records) const {
  bag->namedel();
  // A cell past the end of the list is empty and makes no sound.
  if (no >= std::ssize(records)) return nullptr;
  setSE::SE(setSE::Tap);
  return &records[no];
}

void MenuCell::describe(const itemdata& record, const ItemGrid& grid) const {
  showDetails(bag->details, record);
  grid.focus(no);
}

void mainitembtn::useset() {
  const itemdata* record = tapped(Inventory::Invent);
  if (!record || pop->isAsking()) return;
  describe(*record, bag->mainbtn);
  // The body can be looked at, but offers no popup.
  if (record->id == ItemId::Body) return;
  pop->mainnoset(no);
  pop->showBeside(object());
}

void otheritembtn::useset() {
  const itemdata* record = tapped(Inventory::other);
  if (!record) return;
  describe(*record, bag->otherbtn);
  if (record->toolEffect() == ToolEffect::None || record->toolEffect() == ToolEffect::Radar) return;
  pop->othernoset(no);
  pop->showBeside(object());
}

}  // namespace VYR1
