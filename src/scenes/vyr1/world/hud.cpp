/*
 * Builds the canvas of vitals shown over the field: a life meter, a battery meter and a
 * temperature gauge with two drink marks. addMeter makes the first two from the same parts, and
 * Reading then keeps the number of each in step with its value and the length of its frame. Both
 * meters must exist before the rest is wired, because the DANGER label hangs in the battery's
 * frame but is handed to the life component, and the temperature gauge puts an animator on the
 * battery's fill. The recovery sparkles are children of the player's character, not of the canvas,
 * so the player has to be built first.
 */
#include "common/small_widgets.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "scenes/kit/meter_bar.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/game_over.h"
#include "vyr1/world/player.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr float glyphX = -528, barX = -506;
constexpr float lifeY = 284, batteryY = 250, temperatureY = 208;

// Shows a vital's number at the end of its bar.
class Reading : public Component {
 public:
  // Keeps a reference to the number, not a copy, so the integer must outlive the component; a
  // temporary passed here would dangle. buildVitals passes the static HP::hp and battery::Battery.
  Reading(const int& value, Ref<Label> label) : value(value), label(label) {}

  void update() override {
    // A value below zero reads as 0: -3 gives "0".
    label->text = std::to_string(std::max(value, 0));
    // Moves the label's parent, which is the shade, so that plate and number travel together. The
    // frame's length is read again on each update because it can change: a frame 200 long puts the
    // shade at 230.
    label->object().parent()->localPosition.x = object().size.x + 30;
  }

 private:
  const int& value;
  Ref<Label> label;
};

// Pale numbers and glyphs would be lost against the snow without it.
Object& addShade(Object& parent, Vec2 at, float width) {
  return ui::image(parent, "Shade", "ui/count_chip", {at, {width, 28}})->object();
}

void addGlyph(Object& parent, float y, Picture glyph, Color colour) {
  ui::image(addShade(parent, {glyphX, y}, 32), "Glyph", glyph, {{}, {24, 24}}, colour);
}

// With a rate of 0, a burst of 7 and no loop, this is one puff of seven sparkles and not a stream.
// The object starts inactive, so nothing shows until it is switched on.
Ref<Particles> addRecovery(Object& character, Color colour) {
  Object& effect = character.addChild("recovery");
  effect.setActive(false);
  return effect.add<Particles>(ParticleSettings{.picture = "vyr1/field/sparkle",
                                                .color = colour,
                                                .rate = 0,
                                                .burst = 7,
                                                .looping = false,
                                                .life = {0.5f, 0.9f},
                                                .area = {1.2f, 1.6f},
                                                .velocityMin = {0, 0.8f},
                                                .velocityMax = {0, 1.6f},
                                                .scale = {0.4f, 0.9f}},
                               Order::effect);
}

// Vital must offer waku, slider and effect, which are filled in here. The row itself stays at the
// canvas's origin, so y is passed on to the glyph and the frame.
template <class Vital>
Ref<Vital> addMeter(const FieldContext& field, Object& hud, const char* tag, float y, Picture glyph,
                    Color colour, const int& value) {
  Object& object = ui::node(hud, tag);
  object.tag = tag;
  addGlyph(object, y, glyph, colour);
  const Ref<Vital> meter = object.add<Vital>();
  Object& frame = ui::meterFrame(object, {barX, y});
  meter->waku = frame;
  meter->slider = ui::meterBar(frame, colour);
  meter->effect = addRecovery(field.player->object(), colour);
  Object& shade = addShade(frame, {}, 52);
  // Reading sits on the frame because it measures its own object's size; the shade starts at the
  // frame's origin and is moved from there.
  frame.add<Reading>(value, ui::label(shade, {.fontSize = 22, .bold = true}));
  return meter;
}

Object& addDanger(Object& batteryFrame) {
  Object& warning = ui::label(batteryFrame, {.at = {16, 0},
                                             .text = "DANGER",
                                             .fontSize = 18,
                                             .color = ui::amber,
                                             .align = Align::Left,
                                             .bold = true,
                                             .name = "D"})
                        ->object();
  warning.add<textfade>();
  warning.setActive(false);
  return warning;
}

// The icon is a child of the ring, so hiding the ring hides both, while the colour and the fill
// from the bottom apply to the ring alone.
Ref<Image> addDrinkMark(Object& gauge, const char* name, float x, ItemId drink, Color colour) {
  const Ref<Image> ring = ui::node(gauge, name, {{x, 0}, {52, 52}}).add<Image>("ui/drink_badge#ring");
  ring->color = colour;
  ring->fill = Image::Fill::FromBottom;
  ui::image(ring->object(), "Icon", itemlist::icon(drink), {{}, {38, 38}});
  ring->object().setActive(false);
  return ring;
}

void addTemperature(Object& hud, Object& batteryFill) {
  Object& object = ui::node(hud, "ondoSlider", {{0, temperatureY}, {}});
  const Ref<ondo> gauge = object.add<ondo>();
  // This row already stands at temperatureY, so its children use a y of 0, unlike those of
  // addMeter.
  addGlyph(object, 0, "vyr1/thermometer", ui::pale);
  gauge->slider = ui::gauge(object, "Slider", {{barX + 52, 0}, {100, 20}}, {}, 10);
  gauge->fill = gauge->slider->fill;
  gauge->c1 = Color::hex("#8fe08a");
  gauge->c2 = Color::hex("#b4e2ff");
  gauge->c3 = Color::hex("#4f7cf0");
  gauge->c4 = Color::hex("#ff8a3c");
  gauge->anim = gauge->slider->object().add<Animator>("vyr1/emergency");
  gauge->batteryAnim = batteryFill.add<Animator>("vyr1/emergency");
  // The two marks are 56 apart and 52 wide, which leaves a gap of 4.
  gauge->hotDrink = addDrinkMark(object, "hotDrink", barX + 138, ItemId::RedDrink, gauge->c4);
  gauge->coldDrink = addDrinkMark(object, "coldDrink", barX + 194, ItemId::BlueDrink, gauge->c2);
}

}  // namespace

void buildVitals(const FieldContext& field, Ref<gameoverbtn> gameOver) {
  Object& hud = ui::canvas("VitalsCanvas", ui::depth::hud - 1);
  const auto life = addMeter<HP>(field, hud, "hp", lifeY, "ui/glyphs#life", ui::pink, HP::hp);
  const auto suit =
      addMeter<battery>(field, hud, "battery", batteryY, "ui/glyphs#battery", ui::mint, battery::Battery);
  life->Gameover = gameOver;
  life->D = addDanger(*suit->waku);
  addTemperature(hud, suit->slider->fill->object());
}

}  // namespace VYR1
