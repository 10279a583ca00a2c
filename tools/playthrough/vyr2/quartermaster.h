#pragma once

#include <map>

#include "playthrough/vyr2/explorer.h"

namespace VYR2 {

// What a player does aboard the ship.
class Quartermaster {
 public:
  Quartermaster(Pilot& pilot, Explorer& explorer) : pilot_(pilot), explorer_(explorer) {}

  // Goes home, unloads, crafts, upgrades and repairs with what there is, and packs food, battery packs
  // and, if one is named, that drink.
  void refit(ItemList drink = ItemList::None);
  // Takes the buddy along, or dismisses the one who follows.
  void setBuddy(Buddy buddy);

  // How many more the planned upgrades and the repair will take than there are.
  int lacking(ItemList kind) const;

 private:
  void comeHome();
  void open(SpaceShipMode facility);
  void leave();
  void craft(ItemList product, int wanted);
  void upgrade();
  void repair();
  void pack(ItemList kind, int count);

  Pilot& pilot_;
  Explorer& explorer_;
  // As last seen on the repair screen.
  std::map<ItemList, int> repairNeeds_;
};

}  // namespace VYR2
