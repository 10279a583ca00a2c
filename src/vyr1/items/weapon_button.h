#pragma once

#include "platform/scene/object.h"
#include "vyr1/items/item_table.h"

class Image;

namespace VYR1 {

// The weapon selector. It stands on "battleUI_weponWindow"; the selections work without one too.
class weaponbtn : public Component {
 public:
  // The numbers are saved.
  enum class Weapon { None = 0, Gun = 1, Knife = 2, Stone = 3 };

  // What is owned.
  static inline bool gun = false, knife = false, stone = false;
  static inline Weapon mode = Weapon::None;
  // The next selection is silent.
  static inline bool firstSEflag = true;

  // Takes the owned weapons from the bag and restores the saved choice.
  static void setweapon();
  static void weapon1() { choose(Weapon::Gun); }
  static void weapon2() { choose(Weapon::Knife); }
  static void weapon3();
  // Selects without a sound.
  static void btnset(Weapon weapon);
  // Shows the button of an item that is a weapon, and arms it until the saved choice is restored.
  static void take(ItemId id);

  // The buttons of gun, knife and stone.
  Ref<Object> bb1, bb2, bb3;
  // Shows the selected weapon on the tab's handle.
  Ref<Image> armed;

  void update() override;

 private:
  static void choose(Weapon weapon);
  void show(Object& button, ItemId id) const;
};

}  // namespace VYR1
