#pragma once

#include "platform/scene/object.h"

class Content;

// An empty frame, 520 x 260; gives what `showTutorialPicture` fills.
Object& addTutorialFrame(Object& parent, Vec2 at);

// A page's picture is an optional `region` behind a list of `pieces`. Each stands `at` a point in pixels
// from the top left, and is one of:
//   {art: NAME, scale: 1, mirror: false, tint: "#rrggbb", show: HIDDEN_PART}
//   {caption: {ja: …, en: …}}
//   {slot: ICON}
//   {button: {ja: …, en: …}}
//   {gauge: 0.5, tint: "#rrggbb"}
void showTutorialPicture(Object& frame, const Content& picture);
