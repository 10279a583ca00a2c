#include "vyr1/items/item_drone.h"

#include "common/language.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "vyr1/items/inventory.h"

namespace VYR1 {

void itemdrone::Initialize() {
  list = itemlist::item;
  for (itemdata& record : list) record.Sstock = 0;
  reset(Side::Bag);
}

void itemdrone::sendStock() {
  const SaveData::Together oneSave;
  setSE::SE(setSE::Confirm);
  // Only the cargo is booked, so a pick-up that the log took meanwhile stays in the bag.
  for (const itemdata& cargo : list) {
    if (cargo.Sstock == 0) continue;
    itemlist::of(cargo.id).Sstock += cargo.Sstock;
    Inventory::itemupdate(cargo.id, Inventory::Change::Remove, cargo.Sstock);
    object().setActive(false);
  }
}

void itemdrone::closebtn() {
  setSE::SE(setSE::Back);
  object().setActive(false);
}

std::string itemdrone::moveLabel(Side from) const {
  return from == Side::Bag ? tr("DRONEに追加", "Add to DRONE") : tr("BAGに戻す", "Add to BAG");
}

}  // namespace VYR1
