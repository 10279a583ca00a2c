#include "platform/sdl/font.h"

#include <SDL_ttf.h>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/core/host.h"

namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
constexpr int measuringSize = 200;
constexpr Color ink = Color::hex("#12111f");
constexpr size_t mostGlyphsKept = 3000;

TTF_Font* open(int size) {
  TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(fontFile, size) : nullptr;
  if (!font) throw FatalError(std::string(fontFile) + ": cannot open the font (install fonts-vlgothic)");
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

TTF_Font* measuringFont() {
  static TTF_Font* const font = open(measuringSize);
  return font;
}

// White, as tall as the font's line. Null for one that draws nothing.
const SDL_Surface* glyphPicture(char32_t character, int size) {
  static TTF_Font* const font = open(size);
  static std::map<std::pair<char32_t, int>, Surface> glyphs;
  static int currentSize = size;
  if (glyphs.size() > mostGlyphsKept) glyphs.clear();
  const auto [entry, isNew] = glyphs.try_emplace({character, size});
  if (isNew && character > ' ') {
    if (std::exchange(currentSize, size) != size) TTF_SetFontSize(font, size);
    entry->second.reset(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  }
  return entry->second.get();
}

Uint32 over(Uint32 below, Color color, float coverage) {
  const float kept = static_cast<float>(below >> 24) / 255 * (1 - coverage), alpha = coverage + kept;
  const auto channel = [&](int shift, float own) {
    const float value = (own * 255 * coverage + static_cast<float>(below >> shift & 255) * kept) / alpha;
    return static_cast<Uint32>(std::clamp(value + 0.5f, 0.f, 255.f)) << shift;
  };
  return static_cast<Uint32>(alpha * 255 + 0.5f) << 24 | channel(16, color.r) | channel(8, color.g) |
         channel(0, color.b);
}

void stamp(SDL_Surface& target, const SDL_Surface& glyph, Vec2 at, Color color, float strength) {
  const int left = static_cast<int>(std::lround(at.x)),
            top = static_cast<int>(std::lround(at.y)) - glyph.h / 2;
  for (int y = std::max(0, -top); y < std::min(glyph.h, target.h - top); ++y) {
    const auto from = rowOf(glyph, y), to = rowOf(target, top + y);
    for (int x = std::max(0, -left); x < std::min(glyph.w, target.w - left); ++x) {
      if (from[x] >> 24)
        to[left + x] = over(to[left + x], color, static_cast<float>(from[x] >> 24) / 255 * strength);
    }
  }
}

void stampAll(SDL_Surface& target, const TextBlock& block, float scale, Vec2 shift,
              std::optional<Color> color) {
  const float size = block.style.fontSize * scale;
  // Bold is the glyph drawn again a little to the right.
  const float widening = block.style.bold ? size / 28 : 0;
  for (const TextBlock::Glyph& glyph : block.glyphs) {
    const SDL_Surface* picture =
        glyphPicture(glyph.character, std::max(1, static_cast<int>(std::lround(size))));
    if (!picture) continue;
    const Vec2 at = (glyph.at + shift + Vec2{textMargin, textMargin}) * scale;
    const Color own = color.value_or(glyph.color.value_or(block.color));
    stamp(target, *picture, at, own, 1);
    for (float x = 0; x < widening; ++x)
      stamp(target, *picture, at + Vec2{x + 1, 0}, own, std::min(1.f, widening - x));
  }
}

}  // namespace

bool Font::has(char32_t character) { return TTF_GlyphIsProvided32(measuringFont(), character) != 0; }

float Font::advance(char32_t character, float fontSize) {
  static std::unordered_map<char32_t, int> advances;
  const auto [entry, isNew] = advances.try_emplace(character, 0);
  if (isNew)
    TTF_GlyphMetrics32(measuringFont(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  return static_cast<float>(entry->second) * fontSize / measuringSize;
}

Surface rasteriseText(const TextBlock& block, float scale) {
  const Vec2 size = (block.size + Vec2{2, 2} * textMargin) * scale;
  Surface surface = blankSurface(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
  if (block.style.shadow) {
    for (const Vec2 shift : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 2}, {1, 2}})
      stampAll(*surface, block, scale, shift, ink);
  }
  stampAll(*surface, block, scale, {}, std::nullopt);
  return surface;
}
