#pragma once

#include "platform/scene/object.h"

class menusetting;

namespace VYR1 {
class move;
class cameramove;
}  // namespace VYR1

constexpr Vec2 optionPageSize{860, 420};

// The controls of the option page, on a new child of `parent` that fills `optionPageSize` around `at` and
// has no frame of its own. The page reads and saves its settings as that child is shown and hidden.
// Given a player and a camera, it is the page of the field and also leads back to the title.
Ref<menusetting> buildOptionPage(Object& parent, Vec2 at, Ref<VYR1::move> player = {},
                                 Ref<VYR1::cameramove> camera = {});

// A hidden window, on a canvas of its own, with the credits of episode 1 or 2.
Object& buildCreditsWindow(int episode, Action onClose);
