#include "platform/render/text_layout.h"

#include <map>
#include <span>

#include "platform/core/utf8.h"

namespace {

using Glyph = TextBlock::Glyph;

constexpr std::u32string_view openTag = U"<color=", closeTag = U"</color>";
constexpr std::u32string_view neverFirst =
    U"。、，．・：；？！ー」』）】…ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,!?:;)% ";
constexpr std::u32string_view neverLast = U"「『（【(";
constexpr float boldWidening = 0.035f;

Color colourNamed(const std::string& name) {
  // Softened, to be read on dark panels.
  static const std::map<std::string, const char*> named{
      {"red", "#ff8a8a"},   {"yellow", "#ffe08a"}, {"orange", "#ffb347"},
      {"green", "#9be58a"}, {"blue", "#8ec2ff"},   {"cyan", "#7df0dc"},
      {"pink", "#de7cbf"},  {"grey", "#8a9aa0"},   {"black", "#12111f"}};
  const auto found = named.find(name);
  return Color::hex(found != named.end() ? found->second : name.c_str());
}

std::vector<Glyph> parse(std::string_view text) {
  const std::u32string characters = Utf8::decode(text);
  std::vector<Glyph> glyphs;
  std::optional<Color> color;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const size_t tagEnd = rest[0] == '<' ? rest.find('>') : rest.npos;
    if (rest.starts_with(closeTag)) {
      color.reset();
    } else if (rest.starts_with(openTag) && tagEnd != rest.npos) {
      color = colourNamed(Utf8::encode(rest.substr(openTag.size(), tagEnd - openTag.size())));
    } else {
      glyphs.push_back({rest[0], {}, color, static_cast<int>(glyphs.size())});
      rest.remove_prefix(1);
      continue;
    }
    rest.remove_prefix(tagEnd + 1);
  }
  return glyphs;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t firstWide = 0x2e80;
  if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
  return before == ' ' || before >= firstWide || after >= firstWide;
}

float advanceOf(char32_t character, const TextStyle& style) {
  if (character == '\n') return 0;
  return Font::advance(character, style.fontSize) +
         style.fontSize * (style.letterSpacing / 100 + (style.bold ? boldWidening : 0));
}

// One past the last glyph of the line that starts at `first`.
size_t endOfLine(const std::vector<Glyph>& glyphs, size_t first, const TextStyle& style, float width) {
  size_t lastBreak = first;
  float x = 0;
  for (size_t i = first; i < glyphs.size(); ++i) {
    const char32_t character = glyphs[i].character;
    if (character == '\n') return i + 1;
    if (i > first && mayBreakBetween(glyphs[i - 1].character, character)) lastBreak = i;
    x += advanceOf(character, style);
    if (width > 0 && x > width && character != ' ' && i > first) return lastBreak > first ? lastBreak : i;
  }
  return glyphs.size();
}

// Returns its width without the spaces at its end.
float setLine(std::span<Glyph> line, const TextStyle& style, float y) {
  float x = 0, width = 0;
  for (Glyph& glyph : line) {
    glyph.at = {x, y};
    x += advanceOf(glyph.character, style);
    if (glyph.character != ' ' && glyph.character != '\n') width = x;
  }
  return width;
}

}  // namespace

TextBlock layOutText(std::string_view text, const TextStyle& style, float width) {
  TextBlock block{.glyphs = parse(text), .style = style};
  const float lineHeight = style.fontSize * style.lineSpacing;
  std::vector<std::pair<std::span<Glyph>, float>> lines;
  for (size_t first = 0, end = 0; first < block.glyphs.size(); first = end) {
    end = endOfLine(block.glyphs, first, style, width);
    const std::span line(&block.glyphs[first], end - first);
    lines.emplace_back(line, setLine(line, style, block.size.y + lineHeight / 2));
    block.size = {std::max(block.size.x, lines.back().second), block.size.y + lineHeight};
  }
  for (const auto& [line, lineWidth] : lines) {
    for (Glyph& glyph : line) glyph.at.x += (block.size.x - lineWidth) * static_cast<float>(style.align) / 2;
  }
  block.lines = static_cast<int>(lines.size());
  return block;
}

std::string withoutTags(std::string_view text) {
  std::u32string characters;
  for (const Glyph& glyph : parse(text)) characters += glyph.character;
  return Utf8::encode(characters);
}
