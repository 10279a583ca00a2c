#pragma once

#include <string>

#include "platform/scene/object.h"

namespace VYR1 {

// Builds the picture content/vyr1/sets/NAME.yaml under `parent`, switched off, for a camera at the origin.
//
// The file is one piece. A piece may have:
//   name               what clips and rules know it by
//   at                 [x, y] in pixels from its parent, y down; the file's pieces count from the top left
//   scale, rot, mirror, tint, alpha
//   hidden             until a clip's `show` or a rule shows it
//   art                a picture; `rig: true` splits it into its parts, `tiled: true` repeats it sideways
//   region             the palette for it and its descendants; `colours` swaps single ones
//   text               {ja: …, en: …}, with `size`
//   motes              a region, whose motes drift over the screen
//   clips              a controller for it and its descendants, starting in `state` if that is given
//   pieces             its children, back to front
//   use                another file of the folder, whose pieces come first
Object& addSet(Object& parent, const std::string& name);

}  // namespace VYR1
