#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

constexpr float pixelsPerUnit = 64;

struct PictureData;

// Pairs of "#rrggbb": what stands in the file, and what is drawn in its place.
using ColourSwaps = std::vector<std::pair<std::string, std::string>>;

// A cheap handle to a drawing of assets/art/: "items/ore", or one group of it, "ui/glyphs#life". Names
// ignore case. A missing or malformed file is a fatal error; an empty name gives an empty picture.
class Picture {
 public:
  Picture() = default;
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}

  static bool exists(std::string_view name);

  Picture recoloured(const ColourSwaps& swaps) const;

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;
  const std::string& name() const;
  // In the drawing's pixels.
  Vec2 size() const;
  // The point that lies at the object's position, in the drawing's pixels from its top left.
  Vec2 origin() const;
  const PictureData& data() const { return *data_; }

  struct Part;
  // The top-level groups, back to front.
  std::vector<Part> parts() const;

 private:
  explicit Picture(const PictureData* data) : data_(data) {}

  const PictureData* data_ = nullptr;
};

struct Picture::Part {
  std::string id, parent;
  Picture picture;  // its origin is the part's pivot
  bool hidden = false;
};

// A picture that is written pixel by pixel and drawn unsmoothed. Row 0 is the lowest; writes wrap round.
class PixelTexture {
 public:
  PixelTexture(int width, int height, Color fill = {0, 0, 0, 0});

  void set(int x, int y, Color color);
  Color get(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  size_t indexOf(int x, int y) const;

  int width_, height_;
  std::vector<Color> pixels_;
};
