#include "scenes/vyr2/core/ship_dock.h"

#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/facility_labels.h"
#include "scenes/vyr2/core/main_scene.h"
#include "vyr2/core/ship_controller.h"

namespace VYR2 {

namespace {

// One row, between the HUD's top band and the buttons over a ridden buggy, and left of the column of the
// minimap, the menu and the weapon tab, which opens down it. There nothing of the world is tapped: the crew,
// the fuel hatch and the buggy stand below it. Its titles keep their own sizes, so the row has no glyphs.
constexpr Vec2 buttonSize{136, 76};
constexpr float gap = 6, left = 24, top = 196;

void addPanel(Object& canvas, Ref<ShipController> ship) {
  constexpr float width = std::size(facilityLabels) * (buttonSize.x + gap) - gap;
  Object& panel = ui::node(canvas, "ShipPanel", {fromTopLeft(left + width / 2, top + buttonSize.y / 2), {}});
  for (float x = (buttonSize.x - width) / 2; const FacilityLabel& label : facilityLabels) {
    const float fontSize = inEnglish() ? label.englishSize : label.japaneseSize;
    ui::button(panel, std::string("Ship") + label.name, {{x, 0}, buttonSize, label.title(), {}, fontSize},
               bind(ship, &ShipController::ShipButtonShipPush, label.mode));
    x += buttonSize.x + gap;
  }
  ship->repairButton = panel.findChild("ShipRepair");
  ship->buddyButton = panel.findChild("ShipBuddy");
  ship->repairButton->setActive(false);
  ship->buddyButton->setActive(false);
  ship->shipButtonAnimator = panel.add<Animator>("vyr2/hud/ship_panel");
}

// Under the row: at the left edge below the pick-up log, or right of the ridden buggy's buttons and above the
// crew's heads. `at` is its top left corner.
Object& addCampPopup(Object& canvas, Ref<ShipController> ship, Vec2 at) {
  constexpr Vec2 size{220, 72};
  Object& popup = ui::button(canvas, "SimpleBaseCampButtonPush",
                             {fromTopLeft(at.x + size.x / 2, at.y + size.y / 2), size, tr("簡易拠点", "Camp"),
                              hudGlyph("camp"), 26},
                             bind(ship, &ShipController::SimpleBaseCampButtonPush))
                      ->object();
  popup.setActive(false);
  return popup;
}

}  // namespace

void buildShipDock(const BuiltArea& base, Object& canvas) {
  constexpr Vec2 reach{8, 4};
  Object& object = base.add("ship", base.plan.soil(0));
  object.add<Shape>(reach, Vec2{0, reach.y / 2});
  const auto ship = object.add<ShipController>();
  ship->shipObject = addSprite(object, "shipObject", "actors/ship_damaged", {}, Sorting::decals);
  ship->shipObject_front =
      addSprite(object, "shipObject_front", "actors/ship_front_damaged", {}, Sorting::foreground - 1);
  ship->shipImage = "actors/ship";
  ship->shipImage_front = "actors/ship_front";
  addPanel(canvas, ship);
  ship->sbcPop_left = addCampPopup(canvas, ship, {24, 347});
  ship->sbcPop_right = addCampPopup(canvas, ship, {708, 288});
}

}  // namespace VYR2
