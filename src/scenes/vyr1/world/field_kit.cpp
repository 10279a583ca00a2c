/*
 * Supplies the pieces that the field's builders share: signs over actors, the common parts of the
 * player and the buggy, effect templates, the flinch and the stops. The templates only describe an
 * object, and their functions run when a copy is made, so they hold their pictures and clips by
 * value.
 */
#include "scenes/vyr1/world/field_kit.h"

#include "common/on_screen.h"
#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/mover.h"

namespace VYR1 {

// Works in screen pixels and divides by `scale` at the end to return to the row's own. With a
// scale of 1, a middle at 100 that has to be at 200 moves the row by 100.
void keepOnScreen(Object& row, float halfWidth) {
  const Affine toScreen = Camera::main()->toScreen();
  const float scale = toScreen.a / pixelsPerUnit;
  const Ref<Object> moving = row.findChild("btn");
  const float shift = moving ? moving->localPosition.x * scale : 0;
  // Measured from the parent, not from the row, so the shift made in the last frame does not feed
  // into this one.
  const float middle = toScreen(row.parent()->position().xy()).x + shift;
  row.localPosition.x = (OnScreen::kept(middle, halfWidth * scale) - middle) / scale;
}

Object& addSigns(Object& actor, std::string name, float height) {
  Object& canvas = ui::worldCanvas(actor, std::move(name), {0, height}, Order::sign);
  canvas.add<itemP>();
  return canvas;
}

// `slider1` is the whole canvas, which is hidden at first, and `slider2` the gauge on it, which is
// full at `framesToCollect`. Without a cliff the jump and landing points are left untouched.
void equipMover(Mover& mover, const Area& area, float gaugeHeight, Picture track) {
  mover.slider1 = addSigns(mover.object(), "itemP", gaugeHeight);
  mover.slider2 = ui::gauge(*mover.slider1, "Slider", {{}, {96, 16}}, ui::mint, item::framesToCollect);
  mover.slider1->setActive(false);
  mover.slope = area.slope;
  if (area.cliff) {
    mover.jumpPoint = area.cliff->jump;
    mover.landPoint = area.cliff->land;
  }
  mover.footprint = {"footprint", [track](Object& print) {
                       addSprite(print, "Mark", track, {0, -0.12f}, Sorting::decals);
                       print.add<footprint>();
                     }};
}

Template effectTemplate(std::string name, Picture picture, std::string clips, Vec2 offset) {
  return {std::move(name), [=](Object& effect) {
            addFigure(effect.addChild("Figure", offset), picture, clips, Order::effect);
          }};
}

void flinch(Object& body) {
  // Starts at a flash of 0.85 and a scale of 0.94 by 1.03, and ends at no flash and a scale of 1,
  // so the body needs no reset afterwards.
  Tween(body).value(1, 0, 0.2f, [&body](float strength) {
    body.pose.flash = 0.85f * strength;
    body.pose.scale = {1 - 0.06f * strength, 1 + 0.03f * strength};
  });
}

Object& addStop(Vec2 at, Facing stops, stoppoint::Kind kind) {
  Object& stop = Scene::create("stopObject", at);
  stop.add<Shape>(Vec2{1, 3});
  // The shape is on the stop itself and the rule on its child "point", so a caller who sets a tag
  // or a name on the result changes the object that has the shape.
  const Ref<stoppoint> point = stop.addChild("point").add<stoppoint>();
  point->muki = stops;
  point->no = kind;
  return stop;
}

}  // namespace VYR1
