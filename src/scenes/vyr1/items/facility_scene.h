#pragma once

#include "scenes/kit/ui.h"

namespace VYR1 {

// The builder of the scene "characterset".
void buildFacilityScene();

// What its three panels share.
constexpr Vec2 facilityWindowSize{904, 600};
constexpr ui::Box facilityPage{{0, -42}, {880, 490}};
// Hidden; it takes every tap while it is shown.
Object& buildTapGuard(Object& canvas);
// A dark ground for "have / need", on which red can be read.
Object& buildFigurePlate(Object& parent, ui::Box box);
// Hidden; it bursts each time that it is shown.
Object& buildSparks(Object& parent, Vec2 at, Color color);

}  // namespace VYR1
