#pragma once

#include "platform/render/picture.h"
#include "platform/scene/scene.h"
#include "vyr1/world/stop_point.h"

// Pieces that several of the field's builders use.
namespace VYR1 {

class Mover;

// Widgets over an actor that never read mirrored; `height` is in units.
Object& addSigns(Object& actor, std::string name, float height);
// Slides a row of buttons, `halfWidth` pixels to either side of its middle, along the signs that hold it,
// so that it lies whole on the screen: at an end of the area the camera stops, and what stands there stands
// at the screen's edge. The row's animated "btn" child, if any, is where its middle is.
void keepOnScreen(Object& row, float halfWidth);
// Gives a walker or a driver the standing gauge and the area's jump and slope.
void equipMover(Mover& mover, const Area& area, float gaugeHeight, Picture track);
// A picture that plays a clip; whoever makes a copy also destroys it.
Template effectTemplate(std::string name, Picture picture, std::string clips, Vec2 offset = {});
// A white flash and a flinch.
void flinch(Object& body);
// An untagged "stopObject" that stops whatever moves toward `stops`.
Object& addStop(Vec2 at, Facing stops, stoppoint::Kind kind);

}  // namespace VYR1
