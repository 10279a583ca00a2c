/*
 * Builds the two fixed places a field may have, the ship and the warp pad, on the soil at the
 * spots the area names. Each gets a shape to touch, a rules component and the references those
 * rules work with. The ship also carries a row of three buttons above its hull, and one per-frame
 * behaviour ties the door's look and the row's place on the screen to the row's animation.
 */
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/world/ship.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

constexpr float shipAreaWidth = 10, padWidth = 2;
constexpr float buttonPitch = 170, buttonWidth = 164;

// Columns count from the middle: -1, 0 and 1 put the centres at -170, 0 and 170, which leaves 6
// pixels between buttons 164 wide.
Ref<Label> addFacilityButton(Object& row, std::string name, int column, Picture glyph, Action onClick) {
  const Vec2 at{buttonPitch * static_cast<float>(column), 0};
  return ui::button(row, std::move(name), {at, {buttonWidth, 76}, " ", glyph}, std::move(onClick))->title;
}

}  // namespace

// Reads the optional `ship` unchecked, so call it only for an area that has one, as
// buildFieldScene does.
void buildShip(const FieldContext& field) {
  Object& object = Scene::create("ship", field.soilAt(*field.area.ship));
  object.add<Shape>(Vec2{shipAreaWidth, 4}, Vec2{0, 2});
  addSprite(object, "Shadow", "actors/shadow", {}, Sorting::decals)->object().localScale = {5.4f, 1.6f};
  const Ref<ship> rules = object.add<ship>();
  Object& hull = object.addChild("shipbtn", {0, 0.08f});
  hull.add<Sprite>("actors/ship", Sorting::decals + 1)->rig();

  Object& canvas = ui::worldCanvas(hull, "Canvas", {0, 5.1f}, Order::sign);
  Object& row = ui::node(canvas, "btn");
  rules->ani = canvas.add<Animator>("vyr1/ship_door");
  // The door copies the row's alpha and turns fully transparent while the row is hidden. The half
  // width passed below is 170 + 82 = 252 pixels.
  rules->ani->addBehaviour("", [&row, door = hull.findChild("door")](Animator&) {
    door->tint.a = row.pose.visible ? row.pose.color.a : 0;
    // The buttons show while he is anywhere beside the ship, and the camera keeps him in the middle: from
    // the ship's ends the row would run off the screen.
    keepOnScreen(row, buttonPitch + buttonWidth / 2);
  });
  const Ref<ShipButtons> buttons = object.add<ShipButtons>();
  rules->shipBtnsTitle = {
      addFacilityButton(row, "Kyouka", -1, "ui/hud_glyphs#upgrade", bind(buttons, &ShipButtons::Kyouka)),
      addFacilityButton(row, "Kakou", 0, "ui/hud_glyphs#flask", bind(buttons, &ShipButtons::Kakou)),
      addFacilityButton(row, "Souko", 1, "ui/hud_glyphs#chest", bind(buttons, &ShipButtons::Souko))};
}

void buildPad(const FieldContext& field) {
  Object& object = Scene::create("warpPoint", field.soilAt(field.area.pad->x));
  object.add<Shape>(Vec2{padWidth, 2}, Vec2{0, 1});
  const Ref<warp> pad = object.add<warp>();
  pad->warpTag = field.area.pad->tag;
  pad->_anim = addFigure(object.addChild("Figure", {0, -0.1f}), "vyr1/field/warp_pad", "vyr1/warp_pad",
                         Sorting::decals + 3);
}

}  // namespace VYR1
