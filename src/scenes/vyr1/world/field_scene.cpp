/*
 * Puts a whole field scene together from an area's description by calling the builders of its
 * parts in a fixed order. The player and the view come first, because the other builders reach
 * them through the context; the world follows, and the screens over it come last.
 */
#include "scenes/vyr1/world/field_scene.h"

#include "scenes/kit/stagecraft.h"
#include "scenes/vyr1/debug_panel.h"
#include "scenes/vyr1/items/field_items.h"
#include "scenes/vyr1/items/item_hud.h"
#include "scenes/vyr1/story/story_windows.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/map.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

void placeMapPoints(const Area& area) {
  // The same index gives a cell's place in the field and its coordinates on the map.
  for (size_t i = 0; i < area.cells.size(); ++i) {
    Object& object = Scene::create("mappoint", {area.cellX(i), area.y});
    object.tag = "mappoint";
    const Ref<mappoint> point = object.add<mappoint>();
    point->x = area.cells[i].x;
    point->y = area.cells[i].y;
  }
}

void placeFinds(const Area& area) {
  for (const Area::Placed& find : area.finds) {
    placeGatherable(find.what, area.tagOf(find.what, find.ordinal), area.standingAt(find.x));
  }
}

}  // namespace

void buildFieldScene(const Area& area) {
  const FieldContext field{area, buildPlayer(area), buildView(area)};
  buildFade(true);
  buildTouchEffect();
  buildTerrain(field);
  buildExits(field);
  buildBuggy(field);
  buildCreatures(field);
  if (area.ship) buildShip(field);
  if (area.pad) buildPad(field);
  placeMapPoints(area);
  placeFinds(area);

  // The item display is built first and returns the page that the status page fills. The radar is
  // then found by name, so this line must stay above the next.
  buildStatusPage(buildItemHud(field.player, field.camera));
  field.player->radar = Scene::find<itemRadar>("itemRadarM");
  // The game over rules are made before the vitals, which receive them; they go on "MainCanvas",
  // which must exist by now.
  buildVitals(field, buildGameOver());
  buildMap();
  buildFieldStory(field.player->object());
  buildDebugPanel();
}

}  // namespace VYR1
