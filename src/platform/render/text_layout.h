#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

enum class Align { Left, Centre, Right };

struct TextStyle {
  float fontSize = 20;
  bool bold = false;
  // A 2 px ink shadow, for text over the field.
  bool shadow = false;
  Align align = Align::Centre;
  float letterSpacing = 0;  // hundredths of the font's size
  float lineSpacing = 1.5f;

  bool operator==(const TextStyle&) const = default;
};

// Text broken into lines, in pixels from its top left.
struct TextBlock {
  struct Glyph {
    char32_t character;
    Vec2 at;  // the left end of its line's middle
    std::optional<Color> color;
    int index;  // among the text's characters, tags aside
  };

  std::vector<Glyph> glyphs;
  TextStyle style;
  Color color;
  Vec2 size;
  int lines = 0;
  // Equal for blocks that look the same.
  size_t key = 0;
};

// Understands "\n" and <color=red>…</color> or <color=#rrggbb>…</color>. A `width` of 0 never wraps.
TextBlock layOutText(std::string_view text, const TextStyle& style, float width);
std::string withoutTags(std::string_view text);

namespace Font {
bool has(char32_t character);
float advance(char32_t character, float fontSize);
}  // namespace Font
