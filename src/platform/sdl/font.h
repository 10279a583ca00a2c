#pragma once

#include "platform/render/output.h"
#include "platform/render/text_layout.h"

// Room around a block for overhangs and its shadow, in the block's pixels.
constexpr float textMargin = 4;

// The block with its margin, at `scale` device pixels to one of its own.
SharedRaster rasteriseText(const TextBlock& block, float scale);
