/*
 * Makes the popups that open at a point of the map: four for choosing a pin and four for warping,
 * one of each per corner of the screen. Both kinds start from the same hidden bubble, whose root
 * marks the point and whose panel hangs off it to one side. The roots end up in the MapManager's
 * fields.
 */
#include "vyr2/core/map_popups.h"

#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/map_view.h"
#include "vyr2/core/map_manager.h"

namespace VYR2 {
namespace {

// Space between the pointed-at spot and the panel's nearest corner, on both axes.
constexpr float gap = 14;

// A hidden root, which goes where the popup points. Its panel opens toward the middle of the screen.
struct Bubble {
  Object& root;
  Object& panel;
};

// Each component of `opens` is 1 or -1 and gives the side the panel takes, y counting upward. A
// 372 x 156 panel with {1, 1} has its middle at (186 + 14, 78 + 14) = (200, 92), so its lower left
// corner is at (14, 14).
Bubble addBubble(Object& canvas, std::string name, Vec2 size, Vec2 opens) {
  Object& root = ui::node(canvas, std::move(name));
  root.setActive(false);
  Object& panel =
      ui::panel(root, "popup", {{opens.x * (size.x / 2 + gap), opens.y * (size.y / 2 + gap)}, size});
  panel.add<Popup>();
  return {root, panel};
}

Object& addPinPopup(MapManager& map, Object& canvas, Vec2 opens) {
  // The same kinds in the same order as addPins puts them in map.pins. The place in this list is
  // the number that PinButtonPush gets, so the two lists have to change together.
  constexpr const char* kinds[] = {"normal", "danger", "mining", "buggy"};
  constexpr float pitch = 82;
  const auto [root, panel] = addBubble(canvas, "PinPopup", {372, 156}, opens);
  ui::image(root, "Point", "ui/map/press_ring", {.size = {36, 36}});
  const Ref<MapPinPopup> popup = root.add<MapPinPopup>();
  popup->mapManager = map;
  popup->pinCountText = ui::label(panel, {.at = {0, 46}, .fontSize = 22, .bold = true});
  for (int type = 0; type < std::ssize(kinds); ++type) {
    // Taking 1.5 off centres the four: they stand at -123, -41, 41 and 123, and at 76 wide have 6
    // between them.
    const Ref<Button> button =
        ui::button(panel, "PinButtonPush", {.at = {(type - 1.5f) * pitch, -18}, .size = {76, 76}},
                   bind(popup, &MapPinPopup::PinButtonPush, type));
    ui::image(button->object(), "Pin", std::string("ui/map/pin_") + kinds[type]);
  }
  return root;
}

Object& addWarpPopup(Object& canvas, Vec2 opens) {
  const auto [root, panel] = addBubble(canvas, "WarpPopup", {300, 184}, opens);
  const Ref<WarpPinPopup> popup = root.add<WarpPinPopup>();
  ui::label(panel,
            {.at = {0, 60}, .text = tr("ここへワープする", "Warp here"), .fontSize = 22, .bold = true});
  popup->batteryText = ui::label(panel, {.at = {0, 28}, .color = ui::teal});
  popup->batteryText->object().setActive(false);
  ui::button(panel, "WarpButton",
             {.at = {0, -34}, .text = tr("ワープ", "Warp"), .icon = "ui/hud_glyphs#warp"},
             bind(popup, &WarpPinPopup::WarpButton));
  return root;
}

}  // namespace

void buildMapPopups(MapManager& map, Object& canvas) {
  const auto addPair = [&](Ref<Object>& pinPopup, Ref<Object>& warpPopup, Vec2 opens) {
    pinPopup = addPinPopup(map, canvas, opens);
    warpPopup = addWarpPopup(canvas, opens);
  };
  // The name tells the corner and the signs point away from it: a popup for the lower left opens
  // to the right and up.
  addPair(map.popup_leftdown, map.warp_leftdown, {1, 1});
  addPair(map.popup_leftup, map.warp_leftup, {1, -1});
  addPair(map.popup_rightdown, map.warp_rightdown, {-1, 1});
  addPair(map.popup_rightup, map.warp_rightup, {-1, -1});
}

}  // namespace VYR2
