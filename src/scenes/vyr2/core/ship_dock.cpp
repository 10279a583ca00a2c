#include "scenes/vyr2/core/ship_dock.h"

#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/facility_labels.h"
#include "scenes/vyr2/core/main_scene.h"
#include "vyr2/core/ship_controller.h"

namespace VYR2 {

namespace {

void addPanel(Object& canvas, Ref<ShipController> ship) {
  constexpr Vec2 buttonSize{192, 80};
  // Below the weapon tab, which hangs under the menu button.
  Object& panel = ui::node(canvas, "ShipPanel", {{0, -20}, {}});
  for (int place = 0; const FacilityLabel& label : facilityLabels) {
    const Vec2 at{buttonSize.x * (static_cast<float>(place % 2) - 0.5f),
                  buttonSize.y * static_cast<float>(1 - place / 2)};
    const float fontSize = inEnglish() ? label.englishSize : label.japaneseSize;
    ui::button(panel, std::string("Ship") + label.name,
               {at, buttonSize, label.title(), hudGlyph(label.glyph), fontSize},
               bind(ship, &ShipController::ShipButtonShipPush, label.mode));
    ++place;
  }
  ship->repairButton = panel.findChild("ShipRepair");
  ship->buddyButton = panel.findChild("ShipBuddy");
  ship->repairButton->setActive(false);
  ship->buddyButton->setActive(false);
  ship->shipButtonAnimator = panel.add<Animator>("vyr2/hud/ship_panel");
}

Object& addCampPopup(Object& canvas, Ref<ShipController> ship, float x) {
  Object& popup = ui::button(canvas, "SimpleBaseCampButtonPush",
                             {{x, 90}, {220, 80}, tr("簡易拠点", "Camp"), hudGlyph("camp"), 26},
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
  ship->sbcPop_left = addCampPopup(canvas, ship, -230);
  ship->sbcPop_right = addCampPopup(canvas, ship, 230);
}

}  // namespace VYR2
