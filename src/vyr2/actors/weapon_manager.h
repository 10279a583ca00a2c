#pragma once

#include "platform/render/picture.h"
#include "platform/scene/object.h"
#include "vyr2/actors/weapon_list.h"

class Button;
class Image;
class Label;

namespace VYR2 {

struct WeaponStatus {
  WeaponList weaponList = WeaponList::Knife;
  Ref<Button> button;
  Picture icon;
  Ref<Label> countText;  // only for a weapon that is used up
};

// Selects the weapon, and keeps the weapon buttons in step with it.
class WeaponManager : public Component {
 public:
  std::vector<WeaponStatus> weaponStatus;
  Ref<Image> selectedIcon;  // on the handle of the tab

  void WeaponButton(int itemID);
  // With no stones left, back to the knife: at the start, the last throw and the bag lost at a death.
  void SelectUsable();

  void start() override;
  void update() override;
};

}  // namespace VYR2
