/*
 * Rasterises laid-out text in software and answers the glyph questions that layout asks. Metrics
 * are read once per character at one fixed size and scaled, while drawing uses a second font
 * handle that is resized on demand. Glyph pictures are kept in white and tinted as they are
 * stamped, so one picture serves many colours. The fonts and caches are function statics without a
 * lock, so calls have to come from one thread at a time.
 */
#include "platform/sdl/font.h"

#include <SDL_ttf.h>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/core/host.h"
#include "platform/render/software_output.h"
#include "platform/sdl/surface.h"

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
const SharedRaster& glyphPicture(char32_t character, int size) {
  static TTF_Font* const font = open(size);
  static std::map<std::pair<char32_t, int>, SharedRaster> glyphs;
  static int currentSize = size;
  // The cache is emptied before the lookup, so the reference returned below is valid, but one from
  // an earlier call may not be kept across this one.
  if (glyphs.size() > mostGlyphsKept) glyphs.clear();
  const auto [entry, isNew] = glyphs.try_emplace({character, size});
  // A glyph that fails to render keeps its null entry, so it is not tried again while the entry
  // lasts.
  if (isNew && character > ' ') {
    if (std::exchange(currentSize, size) != size) TTF_SetFontSize(font, size);
    const Surface drawn(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (drawn) entry->second = rasterOf(*drawn);
  }
  return entry->second;
}

void stamp(Output& target, const SharedRaster& glyph, Vec2 at, Color color) {
  // `at` marks the glyph's left edge and vertical middle. With y = 50.4 and a height of 21, the
  // top is 50 - 10 = 40.
  const Vec2 corner{std::round(at.x), std::round(at.y) - static_cast<float>(glyph->whole().h / 2)};
  target.draw(glyph, {1, 0, 0, 1, corner}, target.box(), color);
}

void stampAll(Output& target, const TextBlock& block, float scale, Vec2 shift, std::optional<Color> color) {
  const float size = block.style.fontSize * scale;
  // Bold is the glyph drawn again a little to the right.
  const float widening = block.style.bold ? size / 28 : 0;
  for (const TextBlock::Glyph& glyph : block.glyphs) {
    const SharedRaster& picture =
        glyphPicture(glyph.character, std::max(1, static_cast<int>(std::lround(size))));
    if (!picture) continue;
    const Vec2 at = (glyph.at + shift + Vec2{textMargin, textMargin}) * scale;
    const Color own = color.value_or(glyph.color.value_or(block.color));
    stamp(target, picture, at, own.withAlpha(1));
    // At size 42 the widening is 1.5, which gives copies 1 and 2 pixels to the right, the last
    // with alpha 0.5.
    for (float x = 0; x < widening; ++x)
      stamp(target, picture, at + Vec2{x + 1, 0}, own.withAlpha(widening - x));
  }
}

}  // namespace

bool Font::has(char32_t character) { return TTF_GlyphIsProvided32(measuringFont(), character) != 0; }

float Font::advance(char32_t character, float fontSize) {
  static std::unordered_map<char32_t, int> advances;
  const auto [entry, isNew] = advances.try_emplace(character, 0);
  if (isNew)
    TTF_GlyphMetrics32(measuringFont(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
  // An advance of 100 at the measuring size of 200 gives 12 at font size 24.
  return static_cast<float>(entry->second) * fontSize / measuringSize;
}

SharedRaster rasteriseText(const TextBlock& block, float scale) {
  const Vec2 size = (block.size + Vec2{2, 2} * textMargin) * scale;
  const int width = static_cast<int>(std::ceil(size.x)), height = static_cast<int>(std::ceil(size.y));
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  const Bitmap sheet{pixels.data(), width, height, width};
  SoftwareOutput output(sheet);
  if (block.style.shadow) {
    for (const Vec2 shift : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 2}, {1, 2}})
      stampAll(output, block, scale, shift, ink);
  }
  stampAll(output, block, scale, {}, std::nullopt);
  return std::make_shared<Raster>(sheet);
}
