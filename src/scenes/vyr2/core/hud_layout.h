#pragma once

#include "platform/input/input.h"
#include "scenes/kit/ui.h"

namespace VYR2 {

// The place on a screen canvas of a point given in pixels from the top left.
constexpr Vec2 fromTopLeft(float x, float y) { return {x - Screen::width / 2, Screen::height / 2 - y}; }

inline Picture hudGlyph(std::string_view name) { return "ui/hud_glyphs#" + std::string(name); }

}  // namespace VYR2
