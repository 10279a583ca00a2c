#pragma once

#include "platform/render/text_layout.h"
#include "platform/sdl/surface.h"

// Room around a block for overhangs and its shadow, in the block's pixels.
constexpr float textMargin = 4;

// The block with its margin, at `scale` device pixels to one of its own.
Surface rasteriseText(const TextBlock& block, float scale);
