/*
 * Lays text out on demand and keeps the result: block() works anew only when the text, style, box,
 * colour or visible count has changed, and draw() and overflows() both go through it. Alpha is
 * left out of that comparison and applied in draw(), so a fade costs no new layout.
 */
#include "platform/ui/label.h"

#include "platform/render/painter.h"

namespace {

constexpr float smallestFont = 14;

// The room above the first line and below the last need not fit.
bool tooTall(const TextBlock& block, Vec2 box) {
  return box.y > 0 && block.lines > 1 &&
         block.size.y - block.style.fontSize * (block.style.lineSpacing - 1) > box.y;
}

size_t keyOf(const TextBlock& block) {
  size_t key = block.style.bold + 2 * block.style.shadow;
  const auto add = [&](float value) { key = key * 1000003 ^ std::hash<float>{}(value); };
  add(block.style.fontSize);
  for (const TextBlock::Glyph& glyph : block.glyphs) {
    const Color color = glyph.color.value_or(block.color);
    for (const float value :
         {static_cast<float>(glyph.character), glyph.at.x, glyph.at.y, color.r, color.g, color.b}) {
      add(value);
    }
  }
  return key;
}

}  // namespace

const TextBlock& Label::block() const {
  Inputs inputs{text, style, object().size, color.withAlpha(1), visibleCharacters};
  if (inputs == laidOut_) return block_;
  TextStyle fitted = style;
  block_ = layOutText(text, fitted, inputs.box.x);
  // From 16 this tries 15 and 14, then stops at 13 without laying it out: a text too tall even at
  // 14 stays at 14, and overflows() tells.
  while (tooTall(block_, inputs.box) && --fitted.fontSize >= smallestFont)
    block_ = layOutText(text, fitted, inputs.box.x);
  // Cut only after wrapping and fitting, so letters already shown keep their places as more
  // appear.
  if (visibleCharacters >= 0 && visibleCharacters < std::ssize(block_.glyphs))
    block_.glyphs.resize(visibleCharacters);
  // Must precede the key, which uses it for glyphs without a colour of their own.
  block_.color = inputs.color;
  block_.key = keyOf(block_);
  laidOut_ = std::move(inputs);
  return block_;
}

bool Label::overflows() const { return tooTall(block(), object().size); }

void Label::draw(Painter& painter, const DrawState& state) const {
  if (text.empty() || color.a <= 0) return;
  const TextBlock& laid = block();
  const Rect box = object().rect();
  const Vec2 topLeft{box.x + (box.w - laid.size.x) * static_cast<float>(style.align) / 2,
                     box.max().y - (box.h - laid.size.y) * static_cast<float>(vertical) / 2};
  painter.text(laid, state.transform * Affine{1, 0, 0, -1, topLeft}, state.color * Color{1, 1, 1, color.a});
}
