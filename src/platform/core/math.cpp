/*
 * Works out an affine map's inverse and the box around a mapped rectangle.
 */
#include "platform/core/math.h"

Affine Affine::inverse() const {
  const float det = determinant();
  // A flattening map has no inverse, so only its shift is undone.
  if (det == 0) return {1, 0, 0, 1, -offset};
  Affine result{d / det, -b / det, -c / det, a / det, {}};
  result.offset = -result.linear(offset);
  return result;
}

Rect Affine::operator()(const Rect& r) const {
  const Vec2 size{std::abs(a * r.w) + std::abs(c * r.h), std::abs(b * r.w) + std::abs(d * r.h)};
  return Rect::around((*this)(r.centre()), size);
}
