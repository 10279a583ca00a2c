#pragma once

#include "platform/render/picture.h"

struct PictureData {
  std::string name;
  // The file's text, and the stretch of it that is drawn after `headLength` (all of the rest, or one group).
  std::shared_ptr<const std::string> source;
  size_t headLength = 0, from = 0, to = 0;
  ColourSwaps swaps;

  Vec2 size, origin;
  // What an image shows of it: all, or the cell of a glyph sheet.
  Rect frame;
  float slice = 0;

  // The document to rasterise.
  std::string svg() const;
};
