/*
 * Loads SVG drawings by name, cuts single groups out of them and rebuilds SVG text on request. A
 * name with a '#' loads its whole file first, then cuts the group as a set of offsets into the
 * same shared source. A picture is a bare pointer to a record, so records are kept in maps, whose
 * entries stay in place as others are added, and are not removed.
 */
#include <map>

#include "platform/core/host.h"
#include "platform/io/files.h"
#include "platform/io/text.h"
#include "platform/render/picture_data.h"

namespace {

// The newline lets only unindented groups match; an indented one stays part of the group around
// it.
constexpr std::string_view groupStart = "\n<g ";
constexpr size_t colourLength = std::string_view("#rrggbb").size();

std::map<std::string, PictureData, std::less<>> loaded;

std::string pathOf(std::string_view name) {
  return "assets/art/" + std::string(name.substr(0, name.find('#'))) + ".svg";
}

std::string_view tagAt(std::string_view text, size_t at) { return text.substr(at, text.find('>', at) - at); }

// The leading space keeps "id" from matching inside "data-id". The 3 counts that space, the equals
// sign and the opening quote. A missing attribute reads the same as an empty one.
std::string_view attribute(std::string_view tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  if (at == tag.npos) return {};
  const std::string_view rest = tag.substr(at + name.size() + 3);
  return rest.substr(0, rest.find('"'));
}

std::optional<Vec2> point(std::string_view text) {
  const auto parts = splitText(text, ' ');
  if (parts.size() != 2 || !parseFloat(parts[0]) || !parseFloat(parts[1])) return std::nullopt;
  return Vec2{*parseFloat(parts[0]), *parseFloat(parts[1])};
}

std::string_view rootTag(const std::string& source) { return tagAt(source, source.find("<svg")); }

PictureData readFile(const std::string& name) {
  const auto text = Files::read(Host::resourceFolder() / pathOf(name));
  if (!text) throw FatalError(pathOf(name) + ": no such picture");
  const size_t end = text->rfind("</svg>");
  if (text->find("<svg") == text->npos || end == text->npos)
    throw FatalError(pathOf(name) + ": not a whole SVG file");
  // `to` stops before the closing tag, because `svg` appends its own.
  PictureData data{.name = name, .source = std::make_shared<std::string>(*text), .to = end};
  const std::string_view root = rootTag(*text);
  data.size = {parseFloat(attribute(root, "width")).value_or(0),
               parseFloat(attribute(root, "height")).value_or(0)};
  if (data.size.x <= 0 || data.size.y <= 0) throw FatalError(pathOf(name) + ":1: needs a width and a height");
  data.origin = point(attribute(root, "data-origin")).value_or(data.size / 2);
  data.frame = {0, 0, data.size.x, data.size.y};
  data.slice = parseFloat(attribute(root, "data-slice")).value_or(0);
  return data;
}

// Where each unindented group with an id begins.
std::vector<size_t> groupsOf(const std::string& source) {
  std::vector<size_t> starts;
  for (size_t at = source.find(groupStart); at != source.npos; at = source.find(groupStart, at + 1)) {
    if (!attribute(tagAt(source, at), "id").empty()) starts.push_back(at);
  }
  return starts;
}

std::optional<PictureData> cutGroup(const PictureData& whole, std::string_view id) {
  const std::string& source = *whole.source;
  const std::vector<size_t> starts = groupsOf(source);
  for (size_t i = 0; i < starts.size(); ++i) {
    const std::string_view tag = tagAt(source, starts[i]);
    if (lowerCase(attribute(tag, "id")) != id) continue;
    PictureData part = whole;
    part.name += "#" + std::string(id);
    // All that precedes the first group, the root tag included, is kept as the head of each part.
    // With groups at 200 and 500 and the end at 900, the second part is 0 to 200 and then 500 to
    // 900.
    part.headLength = starts[0];
    part.from = starts[i];
    if (i + 1 < starts.size()) part.to = starts[i + 1];
    part.origin = point(attribute(tag, "data-pivot")).value_or(whole.origin);
    const auto cell = parseFloat(attribute(rootTag(source), "data-cell"));
    // With a cell size the frame is a square around the pivot, otherwise that of the whole
    // drawing.
    if (cell) part.frame = Rect::around(part.origin, {*cell, *cell});
    return part;
  }
  return std::nullopt;
}

const PictureData& load(const std::string& name) {
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const size_t hash = name.find('#');
  // The right side is evaluated first, so a file that fails to load leaves no empty record behind.
  if (hash == name.npos) return loaded[name] = readFile(name);
  const auto part = cutGroup(load(name.substr(0, hash)), name.substr(hash + 1));
  if (!part) throw FatalError(pathOf(name) + ": no group \"" + name.substr(hash + 1) + "\"");
  return loaded[name] = *part;
}

}  // namespace

std::string PictureData::svg() const {
  std::string text = source->substr(0, headLength) + source->substr(from, to - from) + "</svg>";
  // The search goes on after the '#' just handled, so a replaced colour is not swapped again and
  // two colours can trade places. The text must match exactly, case included.
  for (size_t at = text.find('#'); at != text.npos && !swaps.empty(); at = text.find('#', at + 1)) {
    const auto swap =
        std::ranges::find(swaps, text.substr(at, colourLength), &ColourSwaps::value_type::first);
    if (swap != swaps.end()) text.replace(at, colourLength, swap->second);
  }
  return text;
}

Picture::Picture(std::string_view name) : data_(name.empty() ? nullptr : &load(lowerCase(name))) {}

// Also false for an empty name or a malformed file. A picture that is found stays loaded.
bool Picture::exists(std::string_view name) {
  try {
    return static_cast<bool>(Picture(name));
  } catch (const FatalError&) {
    return false;
  }
}

Picture Picture::recoloured(const ColourSwaps& swaps) const {
  if (!data_ || swaps.empty()) return *this;
  static std::map<std::pair<const PictureData*, ColourSwaps>, PictureData> variants;
  // Equal requests get the same record, so the resulting pictures compare equal.
  const auto [variant, isNew] = variants.try_emplace({data_, swaps}, *data_);
  // The new swaps go in front, and `svg` takes the first match, so they win over older ones for
  // the same colour in the file.
  if (isNew) variant->second.swaps.insert(variant->second.swaps.begin(), swaps.begin(), swaps.end());
  return Picture(&variant->second);
}

const std::string& Picture::name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Vec2 Picture::size() const { return data_ ? data_->frame.size() : Vec2{}; }
Vec2 Picture::origin() const { return data_ ? data_->origin : Vec2{}; }

std::vector<Picture::Part> Picture::parts() const {
  if (name().find('#') != std::string::npos) return {};
  std::vector<Part> all;
  if (!data_ || data_->headLength > 0) return all;  // a group has no parts of its own
  for (const size_t start : groupsOf(*data_->source)) {
    const std::string_view tag = tagAt(*data_->source, start);
    const std::string id(attribute(tag, "id"));
    all.push_back({id, std::string(attribute(tag, "data-parent")),
                   Picture(name() + "#" + id).recoloured(data_->swaps),
                   attribute(tag, "data-hidden") == "true"});
  }
  return all;
}
