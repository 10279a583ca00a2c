#pragma once

#include "platform/input/input.h"
#include "scenes/kit/ui.h"

namespace VYR2 {

// The place on a screen canvas of a point given in pixels from the top left.
constexpr Vec2 fromTopLeft(float x, float y) { return {x - Screen::width / 2, Screen::height / 2 - y}; }

// The temperature dial's middle, in pixels from the top left, and the reach of its halo. Buttons that the
// field keeps in view stay right of it.
constexpr Vec2 dialMiddle{68, 136};
constexpr float dialReach = 62;
// The weapon tab's handle: how far in from the right edge its middle stands, and its side. Buttons that the
// field keeps in view stay left of it.
constexpr float weaponHandleInset = 62;
constexpr float weaponHandleSide = 76;

inline Picture hudGlyph(std::string_view name) { return "ui/hud_glyphs#" + std::string(name); }

}  // namespace VYR2
