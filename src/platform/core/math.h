/*
 * Provides small value types for points, boxes, colours and 2D maps, with float arithmetic and no
 * shared state. Apart from `+=` and `-=`, their operators return new values. Nothing is clamped: a
 * colour may leave 0 to 1 and a size may be negative.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

constexpr float pi = 3.14159265f;

struct Vec2 {
  float x = 0, y = 0;

  // Compares exactly, so results that differ by a rounding error are unequal.
  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  float length() const { return std::sqrt(x * x + y * y); }
};

// z is depth only: a smaller z is nearer the camera.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Not explicit, so a Vec2 can stand where a Vec3 is wanted, at depth 0.
  constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

  bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  // Scales the depth too.
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  static constexpr Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  // Takes opposite corners in either order: (5, 1) and (2, 3) give x 2, y 1, w 3, h 2.
  static Rect between(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }

  bool operator==(const Rect&) const = default;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  // Edges count as inside, so a point on the border of two touching rectangles is in both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // What it shares with `o`; of negative width or height if that is nothing.
  constexpr Rect within(const Rect& o) const {
    // A span from 0 to 4 against one from 6 to 8 starts at 6 and has the width 4 - 6 = -2.
    const Vec2 from{std::max(x, o.x), std::max(y, o.y)};
    return {from.x, from.y, std::min(x + w, o.x + o.w) - from.x, std::min(y + h, o.y + o.h) - from.y};
  }
  // Touching edges count as overlap, though `within` then gives a width or height of 0.
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rrggbb" or "#rrggbbaa"; anything else is white.
  static constexpr Color hex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return {};
    // Setting the bit 0x20 turns a capital into a small letter, so 'A' and 'a' both give 10.
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    const auto channel = [&](size_t i) { return (digit(text[i]) * 16 + digit(text[i + 1])) / 255.f; };
    // "#ff8000" gives red 1, green 128 / 255 or about 0.5, blue 0, and alpha 1 for want of a
    // fourth pair.
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1};
  }
  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }

  bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

// `t` is not held within 0 to 1: from 10 to 20, a `t` of 1.5 gives 25.
constexpr float mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color mix(Color a, Color b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// A 2D affine map: p' = (a·x + c·y, b·x + d·y) + offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 offset;

  // Leaves out the offset, as a direction or a size needs; `inverse` uses it to turn the offset
  // back.
  constexpr Vec2 linear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  constexpr Vec2 operator()(Vec2 p) const { return linear(p) + offset; }
  // The right-hand map acts first: (m * o)(p) is m(o(p)). That is why the offset of `o` goes
  // through this whole map.
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, (*this)(o.offset)};
  }
  // The factor by which areas grow: negative if the map mirrors, 0 if it flattens the plane.
  constexpr float determinant() const { return a * d - b * c; }
  Affine inverse() const;
  // The upright box around the mapped rectangle.
  Rect operator()(const Rect& r) const;
};
