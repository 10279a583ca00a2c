/*
 * Supplies the warehouse's own wording: the move button's label for each direction and the two
 * refusals, shown in its alert window.
 */
#include "vyr1/items/warehouse.h"

#include "common/language.h"

namespace VYR1 {

std::string souko::moveLabel(Side from) const {
  return from == Side::Bag ? tr("倉庫に追加", "Add to CHEST") : tr("BAGに追加", "Add to BAG");
}

void souko::onCountAtLimit() {
  refuse(alertWindow, tr("これ以上移動するアイテムを増やせません", "You can't add more items to move."));
}

void souko::onBagFullOfKinds() {
  refuse(alertWindow, tr("BAGのアイテム枠がいっぱいです", "Item type of bag is full"));
}

}  // namespace VYR1
