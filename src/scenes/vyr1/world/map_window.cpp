/*
 * Builds the map window: a sheet in the world with a camera of its own, a canvas of controls, the
 * prefabs of the pins and the list of warp destinations. The camera made by addSheet is shared by
 * the minimap, the mapui component and the mappin component that handles touches. The order in
 * buildMap matters: the window's camera, slider and list of controls must be set before addTouch
 * passes them on, and addDestinations needs both the mappin that addTouch returns and the sheet's
 * link to the window.
 */
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/map_widgets.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr1/world/field_parts.h"
#include "scenes/vyr1/world/warp_dialog.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// Sorting orders on the sheet.
constexpr int gridOrder = 1, shipOrder = 2, markerOrder = 3, pinOrder = 4;

// "mapback" is three times as wide as the sheet, which makes the reach of a long press that of a finger.
// It begins above all that the main camera ever sees.
constexpr Rect mapbackBox{-26.35f, 12.6f, 39, 39};

// Position i belongs to "pin" followed by i + 1. The first three also picture the choices in
// addPinPopUp, in the same order; the fourth has a prefab but no choice there.
constexpr const char* pinPictures[] = {"ui/map/pin_normal", "ui/map/pin_danger", "ui/map/pin_mining",
                                       "ui/map/pin_parked_buggy"};

void publishPins() {
  for (size_t i = 0; i < std::size(pinPictures); ++i) {
    // Captures i by value, since the template can be built after the loop has ended.
    const Template pin{"pin" + std::to_string(i + 1), [i](Object& object) {
                         object.localScale = {0.45f, 0.45f};
                         object.add<Sprite>(pinPictures[i], pinOrder);
                       }};
    pin.publish("Prefab/" + pin.name);
  }
}

// Averages the places of this cell and its diagonal neighbour: for {3, 5} those of {3, 5} and {4,
// 6}. So it needs neither the size of a cell nor the direction in which y runs.
Vec2 middleOf(Cell cell) { return (map::placeOf(cell) + map::placeOf({cell.x + 1, cell.y + 1})) / 2; }

// So that the way home can be seen. The warp mode's larger marker covers it.
void addShipMark() {
  constexpr float scale = 0.36f;
  Object& mark = Scene::create("shipMark", middleOf(map::home));
  mark.localScale = {scale, scale};
  mark.add<Sprite>("ui/map/pin_ship", shipOrder);
}

Ref<map> addSheet() {
  Object& sheet = Scene::create("map", map::sheet.centre());
  sheet.add<Sprite>()->size = map::sheet.size();
  MapWidgets::addGrid(sheet, gridOrder);
  const Ref<map> rules = sheet.add<map>();
  rules->cam = sheet.addChild("mapCamera").add<Camera>();
  rules->cam->depth = ui::depth::mapCamera;
  rules->cam->background = ui::night;
  MapTexture::filmMinimap(*rules->cam);
  return rules;
}

// All the pop-ups share one list of controls and one notice, but each has its own panel, which
// starts hidden.
Ref<mappop> addPinPopUp(Object& canvas, const std::vector<Ref<Object>>& controls, Ref<Label> notice) {
  constexpr std::pair<const char*, void (mappop::*)()> choices[] = {
      {"pin1", &mappop::pin1}, {"pin2", &mappop::pin2}, {"pin3", &mappop::pin3}};
  Object& panel = ui::panel(canvas, "pop", {{}, {256, 132}});
  const Ref<mappop> pop = panel.add<mappop>();
  pop->controls = controls;
  pop->t1 = ui::label(panel, {.at = {0, 44}, .color = ui::teal});
  pop->t2 = notice;
  for (size_t i = 0; i < std::size(choices); ++i) {
    // Gives x = -78, 0 and 78, and the width of 74 leaves gaps of 4. The cast comes before the
    // subtraction because i is unsigned, and 0 - 1 would wrap round.
    const Vec2 at{78 * (static_cast<float>(i) - 1), -16};
    const auto button =
        ui::button(panel, choices[i].first, {.at = at, .size = {74, 76}}, bind(pop, choices[i].second));
    ui::image(button->object(), "Pin", pinPictures[i]);
  }
  panel.setActive(false);
  return pop;
}

// Returns the label, though it is the banner around it that is hidden; showing the notice means
// activating the label's parent.
Ref<Label> addLimitNotice(Object& canvas) {
  Object& banner = ui::banner(canvas, "PinLimit", {{0, 200}, {640, 56}});
  banner.setActive(false);
  return ui::label(banner, {.fontSize = 24, .color = ui::amber, .bold = true});
}

// Puts the mappin on the camera's own object. The window's cam, slider, mapwin and controls must
// be set by now, as they are read here.
Ref<mappin> addTouch(mapui& window, Object& canvas) {
  const Ref<mappin> touch = window.cam->object().add<mappin>();
  touch->cam = window.cam;
  touch->slider = window.slider;
  touch->bigmapwin = window.mapwin;
  touch->mapback = Scene::create("mapback", mapbackBox.centre()).add<Shape>(mapbackBox.size());
  touch->mapback->contacts = false;
  touch->warpWindow = buildWarpDialog();
  window.slider->object().add<mapsliderevent>()->mapcamera = touch;

  touch->waitef = ui::node(canvas, "wait");
  ui::image(*touch->waitef, "Ring", "ui/map/press_ring");
  touch->waitef->add<Animator>("effects/press_ring");
  touch->waitef->setActive(false);
  const Ref<Label> notice = addLimitNotice(canvas);
  // Iterates by reference so that the new pop-ups land in the window's own entries. touch->pops is
  // set after the loop, when those entries are filled.
  for (Ref<mappop>& pop : window.pops) pop = addPinPopUp(canvas, window.controls, notice);
  touch->pops = window.pops;
  return touch;
}

// Finds the cell in which an area's warp pad lies, by taking the pad's share of the way from the
// left end to the right and applying it to the area's row of cells. The destination must name a
// known area that has a pad, a width and at least one cell. With ends at 0 and 40, a pad at 10 and
// five cells, the share is 0.25, and 0.25 * 4 gives cells[1].
Cell cellOfPad(const WarpSite& site) {
  const Area& area = *findArea(site.destination.nextArea);
  const float share = (area.pad->x - area.left.x) / (area.right.x - area.left.x);
  return area.cells[static_cast<size_t>(std::lround(share * static_cast<float>(area.cells.size() - 1)))];
}

// The base has the ship's pin, and the three points their letters.
Object& addPadMarker(Object& markers, const WarpSite& site) {
  Object& marker = ui::worldCanvas(markers, "warpPointImage", middleOf(cellOfPad(site)), markerOrder);
  // Multiplies the scale instead of setting it, to keep the one that worldCanvas gave.
  marker.localScale = marker.localScale * 0.6f;
  const bool base = site.destination.nextArea == baseScene;
  Object& badge =
      ui::image(marker, "Badge", base ? "ui/map/pin_ship" : "ui/map/pin_blank", {{0, 27}, {}})->object();
  // Tags 2, 3 and 4 become A, B and C.
  const char letter = static_cast<char>('A' + site.tag - 2);
  if (!base) ui::label(badge, {.at = {0, 6}, .text = {letter}, .color = ui::mint, .bold = true});
  return marker;
}

// The buttons go on the canvas and the markers into the world, so they have separate roots. Both
// roots are put in warpObjects and start hidden.
void addDestinations(map& sheet, Object& canvas, Ref<mappin> touch) {
  constexpr std::pair<const char*, void (mappin::*)()> handlers[] = {
      {"warpKyotenBtn", &mappin::warpKyotenBtn},
      {"warpApointBtn", &mappin::warpApointBtn},
      {"warpBpointBtn", &mappin::warpBpointBtn},
      {"warpCpointBtn", &mappin::warpCpointBtn}};
  Object& list = ui::node(canvas, "warpObjects");
  Object& markers = Scene::create("warpMarkers");
  sheet.warpTitleText =
      ui::label(list, {.at = {0, MapWidgets::stripY}, .fontSize = 24, .color = ui::pink, .bold = true});
  Object& column = ui::node(list, "Column", {{-326, 0}, {230, 340}});
  sheet.warpList = column.add<Layout>(Layout::Kind::Column, 10);
  // Index i ties a handler, its button and its marker together, so the handlers must stand in the
  // same order as warpSites(), which needs at least as many entries.
  for (size_t i = 0; i < std::size(handlers); ++i) {
    const auto button = ui::button(column, handlers[i].first, {{}, {230, 76}, " ", "ui/hud_glyphs#warp", 20},
                                   bind(touch, handlers[i].second));
    sheet.warpPoints.push_back({button->title, button->object(), addPadMarker(markers, warpSites()[i])});
  }
  sheet.window->warpObjects = {list, markers};
  list.setActive(false);
  markers.setActive(false);
}

}  // namespace

void buildMap() {
  publishPins();
  const Ref<map> sheet = addSheet();
  addShipMark();
  sheet->minimap = MapWidgets::buildMinimap(sheet->cam);

  Object& canvas = ui::windowCanvas("CanvasMAP", ui::depth::mapControls);
  // Also sets sheet->window, which addDestinations dereferences.
  const Ref<mapui> window = sheet->window = canvas.add<mapui>();
  window->cam = sheet->cam;
  window->mapwin =
      MapWidgets::buildFrame({{"ship", tr("宇宙船", "Ship")}, {"parked_buggy", tr("バギー", "Buggy")}});
  window->slider =
      MapWidgets::addZoomControls(canvas, bind(window, &mapui::maptasu), bind(window, &mapui::maphiku));
  window->slider->onChange = bind(window, &mapui::mapzoom);
  window->controls = {window->slider->object().parent(),
                      MapWidgets::addCloseButton(canvas, "close", bind(window, &mapui::close))};
  window->gestureHint = MapWidgets::addGestureHint(canvas);
  // addTouch is an argument, so it has finished before the body of addDestinations begins.
  addDestinations(*sheet, canvas, addTouch(*window, canvas));
}

}  // namespace VYR1
