#pragma once

#include "platform/scene/scene.h"
#include "vyr1/items/item_table.h"

namespace VYR1 {

// A pick-up of that item, for drops. Its position is its middle, 0.5 below a standing player's.
Template pickUpTemplate(ItemId id);
// Makes them loadable by `item::templatePath`.
void publishPickUps();

// Whether a code of a scene's contents is one of content/vyr1/gathering.yaml, "shitai" or "tanmatsu".
bool isGatherable(std::string_view code);
// Builds it as a root object. `tag` is unique in the game, such as "a1_Vo2"; `standing` is the position
// of a player who stands on that spot.
Object& placeGatherable(std::string_view code, const std::string& tag, Vec2 standing);

}  // namespace VYR1
