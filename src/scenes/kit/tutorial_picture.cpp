/*
 * Draws the picture of a tutorial page from its content entry. `showTutorialPicture` empties the
 * frame that `addTutorialFrame` made, lays the region's layers down first and then gives each
 * piece to `addPiece`. That function turns the piece's point into a place from the frame's middle
 * and picks a builder by the key that the piece has.
 */
#include "scenes/kit/tutorial_picture.h"

#include "platform/io/content.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/ui.h"

namespace {

// The shape of a region's layers.
constexpr Vec2 frameSize{520, 260};

void addLandscape(Object& picture, const Region& region) {
  for (const char* layer : {"sky", "far", "near", "ground"}) {
    ui::image(picture, layer, region.layer(layer), {{}, frameSize})->stretch = true;
  }
}

void addArt(Object& picture, const Content& piece, Vec2 at) {
  const auto sprite =
      ui::stage(picture, "Art", at, piece.get("scale", 1.f)).add<Sprite>(piece["art"].as<std::string>());
  sprite->mirrored = piece.get("mirror", false);
  sprite->color = piece.get("tint", Color{});
  // Only a rig leaves out the parts that start hidden.
  if (std::ranges::any_of(sprite->picture.parts(), &Picture::Part::hidden)) sprite->rig();
  if (piece.has("show")) sprite->object().findChild(piece["show"].as<std::string>())->setActive(true);
}

void addCaption(Object& picture, const Content& piece, Vec2 at) {
  // Only a size of zero both ways makes `ui::image` take the picture's own, so this width of 0
  // stays until the text is measured.
  Object& strip = ui::banner(picture, "Caption", {at, {0, 30}});
  const auto label =
      ui::label(strip, {.text = piece["caption"].as<Text>().get(), .fontSize = 18, .bold = true});
  // The strip grows with its text, with room for its faded ends: a text 200 wide gives 200 * 1.2 +
  // 36 = 276.
  strip.size.x = label->block().size.x * 1.2f + 36;
}

void addSlot(Object& picture, const Content& piece, Vec2 at) {
  ui::image(ui::well(picture, "Slot", {at, {68, 68}}), "Icon", piece["slot"].as<std::string>(),
            {{}, {52, 52}});
}

// Only the likeness of one.
void addButton(Object& picture, const Content& piece, Vec2 at) {
  Object& face = ui::image(picture, "Button", "ui/button", {at, {0, 60}})->object();
  const auto label = ui::label(face, {.text = piece["button"].as<Text>().get(), .bold = true});
  // Leaves 28 on each side of the text.
  face.size.x = label->block().size.x + 56;
}

void addPiece(Object& picture, const Content& piece) {
  piece.allowKeys({"art", "caption", "slot", "button", "gauge", "at", "scale", "mirror", "tint", "show"});
  const Vec2 point = piece["at"].as<Vec2>();
  // From pixels right and down from the top left to an offset from the middle, y up: {0, 0}
  // becomes {-260, 130}, and {520, 260} becomes {260, -130}.
  const Vec2 at{point.x - frameSize.x / 2, frameSize.y / 2 - point.y};
  // The first key found decides, and what is left is taken for a gauge.
  if (piece.has("art")) return addArt(picture, piece, at);
  if (piece.has("caption")) return addCaption(picture, piece, at);
  if (piece.has("slot")) return addSlot(picture, piece, at);
  if (piece.has("button")) return addButton(picture, piece, at);
  ui::gauge(picture, "Gauge", {at, {170, 20}}, piece["tint"].as<Color>())
      ->setValue(piece["gauge"].as<float>());
}

}  // namespace

Object& addTutorialFrame(Object& parent, Vec2 at) {
  // Stands behind the frame and is 3 larger, so that 1.5 shows along each edge.
  ui::solid(parent, "Border", {at, frameSize + Vec2{3, 3}}, ui::teal.withAlpha(0.6f));
  Object& frame = ui::solid(parent, "image", {at, frameSize}, Color::hex("#12313a"))->object();
  frame.add<Clip>();
  return frame;
}

void showTutorialPicture(Object& frame, const Content& picture) {
  picture.allowKeys({"region", "pieces"});
  // One frame serves page after page, so the last picture goes first.
  frame.destroyChildren();
  Scene::build([&] {
    if (picture.has("region")) addLandscape(frame, Region::named(picture["region"].as<std::string>()));
    for (const Content& piece : picture.items("pieces")) addPiece(frame, piece);
  });
}
