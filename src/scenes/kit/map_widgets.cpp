/*
 * Builds the shared parts of the maps: the grid laid on the map's sheet, the small map in the
 * corner, and the frame and controls of the opened map. The minimap and the opened frame make
 * canvases of their own, while the zoom controls, close button and hint go on a canvas that the
 * caller supplies. Those three and the opened window pass through hidden(), so the caller has to
 * activate them when the map opens.
 */
#include "scenes/kit/map_widgets.h"

#include "common/language.h"
#include "common/map_texture.h"
#include "platform/input/input.h"
#include "scenes/kit/stagecraft.h"

namespace MapWidgets {
namespace {

constexpr ui::Box minimap{{359, 249}, {196, 116}};
constexpr Vec2 viewport{Screen::width * MapTexture::openedViewport.w,
                        Screen::height* MapTexture::openedViewport.h};
// The middle of the frame's right strip; the left one mirrors it.
constexpr float sideX = 504;
// The strips at the sides of the opened map are 100 wide, which leaves 14 on either side of such a
// button.
constexpr Vec2 square{72, 72};

Object& hidden(Object& object) {
  object.setActive(false);
  return object;
}

void addLegend(Object& window, const Legend& pins) {
  constexpr float pitch = 84;
  Object& legend = ui::node(window, "Legend", {{-sideX, 200}});
  float y = 0;
  // Writes the text 32 below the current pin and then moves `y` to the next entry, so a pin must
  // be drawn before its caption. Entries lie at 0, -84, -168 and so on.
  const auto caption = [&](std::string text) {
    ui::label(
        legend,
        {.at = {0, y - 32}, .size = {88, 24}, .text = std::move(text), .fontSize = 16, .color = ui::teal});
    y -= pitch;
  };
  ui::solid(legend, "Here", {{0, y - 8}, {14, 14}}, MapTexture::currentCell);
  caption(tr("現在地", "You"));
  for (const auto& [kind, text] : pins) {
    // The kind is part of the picture's name, so each kind in the legend needs a picture
    // "ui/map/pin_" + kind.
    ui::image(legend, "Pin", "ui/map/pin_" + kind, {{0, y}, {32, 40}});
    caption(text);
  }
}

}  // namespace

// Plain boxes, since a picture would be drawn anew, and huge, at every zoom.
void addGrid(Object& sheet, int sortingOrder) {
  constexpr int cellsToALine = 4;
  constexpr float width = MapTexture::width, thickness = 0.012f;
  const auto addBox = [&](Vec2 at, Vec2 size, Color color) {
    const Ref<Sprite> box = addSprite(sheet, "Grid", {}, at, sortingOrder);
    box->size = size;
    box->color = color;
  };
  addBox({}, {width, width}, Color::hex("#3fa6c426"));
  // Runs from one edge to the other: i = 0 gives -width / 2 and i = side gives width / 2. The far
  // edge gets its line if `side` is a multiple of cellsToALine.
  for (int i = 0; i <= MapTexture::side; i += cellsToALine) {
    const float at = i * width / MapTexture::side - width / 2;
    addBox({at, 0}, {thickness, width}, ui::teal.withAlpha(0.14f));
    addBox({0, at}, {width, thickness}, ui::teal.withAlpha(0.14f));
  }
}

Object& buildMinimap(Ref<Camera> camera) {
  Object& frame = ui::panel(ui::canvas("MinimapCanvas", ui::depth::hud), "minimap_bgLine", minimap);
  // The picture is smaller than the frame, which leaves a rim of 10 at the sides and 8.5 above and
  // below. The glass is added after it, to lie on top.
  ui::node(frame, "View", {.size = minimapPicture}).add<CameraView>()->camera = camera;
  ui::image(frame, "Glass", "ui/map/radar");
  ui::tapArea(frame, "minimap_bgLine", {.size = minimap.size});
  return frame;
}

Object& buildFrame(const Legend& legend) {
  Object& window = ui::node(ui::windowCanvas("MapCanvas", ui::depth::map), "MapWindow");
  ui::dimmer(window);
  // The excess over the viewport makes the strips round the map: 100 at each side, 56 above and
  // below. `sideX` and `stripY` place things in them, so change these together.
  ui::panel(window, "Frame", {.size = viewport + Vec2{200, 112}});
  addLegend(window, legend);
  ui::image(window, "Glyph", "ui/hud_glyphs#map", {{-432, stripY}, {32, 32}}, ui::teal);
  ui::label(window, {.at = {-406, stripY},
                     .text = tr("マップ", "Map"),
                     .fontSize = 28,
                     .align = Align::Left,
                     .bold = true});
  return hidden(window);
}

Ref<Slider> addZoomControls(Object& canvas, Action zoomOut, Action zoomIn) {
  // Minus is above and plus below. The slider ends at 110 from the middle and the buttons begin at
  // 142, which keeps 32 between them.
  Object& controls = hidden(ui::node(canvas, "Zoom", {{sideX, -42}}));
  ui::button(controls, "ZoomOut", {{0, 178}, square, "", "ui/hud_glyphs#minus"}, std::move(zoomOut));
  ui::button(controls, "ZoomIn", {{0, -178}, square, "", "ui/hud_glyphs#plus"}, std::move(zoomIn));
  return ui::slider(controls, "SetZoom", {.size = {24, 220}}, MapTexture::widestZoom);
}

// At the top left, over the legend: at the right it lay over the field's menu button, and the finger that
// closed the map, tapping on, met the menu, while a tap meant for the menu just after was taken for that
// finger.
Object& addCloseButton(Object& canvas, std::string name, Action close) {
  // Reaches down to 220, while the legend's first mark begins at 199, so the two do not overlap.
  return hidden(
      ui::button(canvas, std::move(name), {{-sideX, 256}, square, "", "ui/glyphs#close"}, std::move(close))
          ->object());
}

Object& addGestureHint(Object& canvas) {
  const std::string hint = tr("長押し：ピンを置く・外す　　２本指（左右ボタン）でドラッグ：移動",
                              "Hold: set or remove a pin    Drag with two fingers (both buttons): move");
  return hidden(
      ui::label(canvas, {.at = {0, -stripY}, .text = hint, .fontSize = 18, .color = ui::teal})->object());
}

}  // namespace MapWidgets
