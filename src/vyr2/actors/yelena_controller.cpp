/*
 * Fills the image slots in order with the sprites of a creature's drops, then shows the radar.
 * With 2 drops and 4 slots, the last two are hidden; drops beyond the last slot are left out.
 */
#include "vyr2/actors/yelena_controller.h"

#include "platform/ui/image.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

void YelenaController::SetYelenaRadar(const Object& enemyObject) {
  const std::vector<Drop>& drops = enemyObject.get<EnemyController>()->drops;
  for (size_t i = 0; i < itemImages.size(); ++i) {
    if (i < drops.size()) itemImages[i]->picture = ItemManager::GetItemDataBase(drops[i].kind).itemSprite;
    itemImages[i]->object().setActive(i < drops.size());
  }
  object().setActive(true);
}

void YelenaController::RadarReset() { object().setActive(false); }

}  // namespace VYR2
