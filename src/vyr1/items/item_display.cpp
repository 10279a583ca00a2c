/*
 * Turns item records into the icons, counts and texts that the shared widgets show.
 */
#include "vyr1/items/item_display.h"

#include "common/language.h"
#include "common/sound_players.h"
#include "platform/ui/label.h"

namespace VYR1 {

ItemStack stackOf(const itemdata& record, int count) {
  // One material shows "1" and one tool shows nothing, but a tool with a count of 0 shows "0".
  const bool counted = record.isMaterial() || count != 1;
  return {static_cast<int>(record.id), itemlist::icon(record.id), counted ? std::to_string(count) : ""};
}

std::string weightLine(const itemdata& record) {
  return record.isMaterial() ? tr("重さ　", "Weight ") + std::to_string(record.weight) : "";
}

void showDetails(const ItemDetails& details, const itemdata& record) {
  details.show(itemlist::icon(record.id), record.name, weightLine(record), record.exp);
}

void refuse(const AlertBox& alert, std::string reason) {
  setSE::SE(setSE::Refuse);
  alert.show(std::move(reason));
}

void CountField::set(int value) {
  // Stored as given; a negative value also shows as an empty field.
  value_ = value;
  label->text = value > 0 ? std::to_string(value) : "";
}

}  // namespace VYR1
