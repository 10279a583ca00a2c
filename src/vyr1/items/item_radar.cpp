/*
 * Turns the radar display on when the bag holds the radar, and pairs drops with pictures by index
 * until either list runs out.
 */
#include "vyr1/items/item_radar.h"

#include "platform/ui/image.h"

namespace VYR1 {

void itemRadar::setradar() {
  if (!itemlist::held(ItemId::Radar)) return;
  rader = true;
  display->setActive(true);
}

void itemRadar::setdropitem(const std::vector<ItemId>& drops) {
  for (size_t i = 0; i < obj.size() && i < drops.size(); ++i) obj[i]->picture = itemlist::icon(drops[i]);
}

void itemRadar::raderreset() {
  for (const Ref<Image>& icon : obj) icon->picture = {};
}

}  // namespace VYR1
