#pragma once

#include <cstdint>
#include <cstring>

#include "platform/core/math.h"

// Arithmetic on four premultiplied ARGB pixels at once, in the compiler's portable vectors.
namespace PixelMath {

constexpr int lanes = 4;
using Four = uint32_t __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));

// Each channel in 16 bits, which leaves room for a product.
struct Channels {
  Words blueRed, greenAlpha;
};

inline uint32_t byteOf(float share) {
  return static_cast<uint32_t>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);
}

inline uint32_t premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  const auto channel = [&](float value) { return byteOf(std::min(value, 1.f) * alpha); };
  return byteOf(alpha) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

inline Four repeated(uint32_t pixel) { return Four{} + pixel; }
inline Channels split(Four pixels) { return {Words(pixels) & 255, Words(pixels) >> 8}; }
inline Four joined(Channels c) { return Four(c.blueRed | c.greenAlpha << 8); }
// One factor a pixel, for all its channels.
inline Words spread(Four factors) { return Words(factors | factors << 16); }

// a × b / 255, rounded.
inline Words product(Words a, Words b) {
  const Words raw = a * b + 128;
  return (raw + (raw >> 8)) >> 8;
}

inline Channels tinted(Channels c, Channels tint) {
  return {product(c.blueRed, tint.blueRed), product(c.greenAlpha, tint.greenAlpha)};
}

inline Four over(Four above, Four below) {
  const Words rest = spread(~above >> 24);
  return above + joined(tinted(split(below), {rest, rest}));
}

// `share` of `b` is in 256ths.
inline Channels between(Channels a, Channels b, Words share) {
  const auto mixed = [&](Words from, Words to) { return ((from << 8) + (to - from) * share + 128) >> 8; };
  return {mixed(a.blueRed, b.blueRed), mixed(a.greenAlpha, b.greenAlpha)};
}

inline Four load(const uint32_t* from, int count) {
  Four pixels{};
  if (count == lanes) {
    std::memcpy(&pixels, from, sizeof pixels);
  } else {
    pixels = Four{from[0], from[count > 1], from[count - 1], 0};
  }
  return pixels;
}

// Replaces `length` pixels by `change(old pixels, index of the first, how many of the four count)`.
[[gnu::always_inline]] inline void changeRow(uint32_t* row, int length, auto change) {
  int i = 0;
  for (; i + lanes <= length; i += lanes) {
    const Four pixels = change(load(row + i, lanes), i, lanes);
    std::memcpy(row + i, &pixels, sizeof pixels);
  }
  if (i >= length) return;
  const Four last = change(load(row + i, length - i), i, length - i);
  for (int lane = 0; i + lane < length; ++lane) row[i + lane] = last[lane];
}

}  // namespace PixelMath
