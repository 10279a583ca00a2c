/*
 * Turns a YAML file into a tree of scene objects. Each piece becomes one object and hands its
 * palette down to its children, so pieces are built from the top down by recursion between
 * addPiece and addChildren. A set comes out switched off and placed so that the file's pixel
 * coordinates count from the screen's top left corner.
 */
#include "scenes/vyr1/story/stage_set.h"

#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/ui.h"

namespace VYR1 {
namespace {

// An animator starts over whenever its object is switched on, and so must this.
class StartState : public Component {
 public:
  explicit StartState(std::string state) : state_(std::move(state)) {}

  void onEnable() override { object().get<Animator>()->play(state_); }

 private:
  std::string state_;
};

Content setFile(const std::string& name) { return Content::load("content/vyr1/sets/" + name + ".yaml"); }

// Files count pixels with y down, the scene counts units with y up; hence the sign.
Vec2 inUnits(Vec2 pixels) { return Vec2{pixels.x, -pixels.y} / pixelsPerUnit; }

// `inherited` is a copy, so swaps added here reach this piece and its descendants but not its
// siblings. A region replaces all that was inherited, and `colours` beside it is not read.
ColourSwaps coloursOf(const Content& piece, ColourSwaps inherited) {
  if (piece.has("region")) return Region::named(piece["region"].as<std::string>()).palette;
  for (const auto& [from, to] : piece.entries("colours")) inherited.emplace_back(from, to.as<std::string>());
  return inherited;
}

void addArt(Object& object, const Content& piece, const ColourSwaps& swaps) {
  const auto sprite = object.add<Sprite>(Picture(piece["art"].as<std::string>()).recoloured(swaps));
  sprite->tiled = piece.get("tiled", false);
  if (piece.get("rig", false)) sprite->rig();
}

void addText(Object& object, const Content& piece) {
  ui::label(ui::worldCanvas(object, "Canvas", {}, 0),
            {.text = piece["text"].as<Text>().get(), .fontSize = piece.get("size", 20.f), .bold = true});
}

void addClips(Object& object, const Content& piece) {
  object.add<Animator>(piece["clips"].as<std::string>());
  // Added after the Animator, which it looks up on the same object when it is enabled.
  if (piece.has("state")) object.add<StartState>(piece["state"].as<std::string>());
}

Object& addPiece(Object& parent, const Content& piece, const ColourSwaps& inherited);

// Of a used file just `use` and `pieces` count here: its own place, art or tint are not read. Its
// pieces take the palette of the piece that uses them. A file must not use itself, even through
// another, or the recursion has no end.
void addChildren(Object& object, const Content& piece, const ColourSwaps& swaps) {
  if (piece.has("use")) addChildren(object, setFile(piece["use"].as<std::string>()), swaps);
  for (const Content& child : piece.items("pieces")) addPiece(object, child, swaps);
}

Object& addPiece(Object& parent, const Content& piece, const ColourSwaps& inherited) {
  piece.allowKeys({"name",   "at",    "scale", "rot",   "mirror", "tint",    "alpha",
                   "hidden", "art",   "rig",   "tiled", "region", "colours", "text",
                   "size",   "motes", "clips", "state", "pieces", "use"});
  Object& object = parent.addChild(piece.get("name", "piece"), inUnits(piece.get("at", Vec2{})));
  object.localScale = Vec2{1, 1} * piece.get("scale", 1.f);
  // Negated for the same reason as y in inUnits.
  object.localRotation = -piece.get("rot", 0.f);
  object.turned = piece.get("mirror", false);
  object.tint = piece.get("tint", Color{}).withAlpha(piece.get("alpha", 1.f));
  const ColourSwaps swaps = coloursOf(piece, inherited);
  if (piece.has("art")) addArt(object, piece, swaps);
  if (piece.has("text")) addText(object, piece);
  if (piece.has("motes")) Scenery::addMotes(object, Region::named(piece["motes"].as<std::string>()));
  addChildren(object, piece, swaps);
  if (piece.has("clips")) addClips(object, piece);
  object.setActive(!piece.get("hidden", false));
  return object;
}

}  // namespace

Object& addSet(Object& parent, const std::string& name) {
  Object& set = addPiece(parent, setFile(name), {});
  set.name = name;
  // Overrides the file's own `at`: half a screen left and, with y turned over, half a screen up.
  // Name and visibility are overridden likewise.
  set.setPosition(inUnits(-Screen::size / 2));
  set.setActive(false);
  return set;
}

}  // namespace VYR1
