/*
 * Defines the two facings and converts them to and from saved text and signs; a zero offset, or
 * any text but 左, gives Right.
 */
#pragma once

#include <string_view>

namespace VYR1 {

enum class Facing { Right, Left };

// The form in which facings are saved.
constexpr const char* facingText(Facing facing) { return facing == Facing::Left ? "左" : "右"; }
constexpr Facing facingOf(std::string_view text) { return text == "左" ? Facing::Left : Facing::Right; }

constexpr float sign(Facing facing) { return facing == Facing::Left ? -1 : 1; }
constexpr Facing facingToward(float offset) { return offset < 0 ? Facing::Left : Facing::Right; }

}  // namespace VYR1
