/*
 * Builds the gauges at the top left of the screen, life, battery, temperature and the two drink
 * timers, and the poison bubbles for an actor. buildGauges needs hud.canvas and hud.survival to be
 * set; it stores the managers in the hud and gives Survival the drink timers and the life bar's
 * poison mark. Life and battery share one look, made by dressVital and kept up to date by
 * VitalLook. The other gauges are moved by whoever sets their slider or fill.
 */
#include "scenes/vyr2/core/hud_gauges.h"

#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "scenes/kit/meter_bar.h"
#include "scenes/kit/scenery.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/default.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/survival.h"

namespace VYR2 {

namespace {

constexpr Color venom = Color::hex("#c4ff5c"), frost = Color::hex("#7db8ff"), ember = Color::hex("#ff7a5c");
// The glyph, the recovery sparks and the battery's alarm share this place, so they lie over one
// another.
constexpr Vec2 glyphPlace{-20, 0};
constexpr float barHeight = 14;

// Keeps a gauge's bar, ticks and number in step with its frame, which grows with the level.
class VitalLook : public Component {
 public:
  Ref<VitalGauge> gauge;
  Color color;
  // One for each border between levels, as children of the row and not of the bar, so their x can
  // be compared with the frame's width.
  std::vector<Ref<Object>> ticks;
  Ref<Label> number;
  Ref<Object> tail;  // what stands right of the bar

  void update() override {
    constexpr float lowShare = 0.25f;
    const Slider& slider = *gauge->slider;
    // One unit of the frame's width stands for one point. At a width of 150 and a slider at 0.5
    // the number reads 75.
    const float maximum = gauge->gageRect->size.x;
    // The tail's place also records the width last fitted, so the ticks are gone through only when
    // the frame has changed.
    if (tail->localPosition.x != maximum) fitTo(maximum);
    // The lowest quarter counts as low, its border included: at a maximum of 100, that is 25 and
    // below.
    slider.fill->color = slider.value() <= lowShare ? ui::amber : color;
    number->text = std::to_string(std::lround(slider.value() * maximum));
  }

 private:
  void fitTo(float maximum) {
    tail->localPosition.x = maximum;
    // A tick right at the end is hidden, since it would lie on the frame's edge. With 50 points a
    // level and a maximum of 100, the tick at 50 shows and the one at 100 does not.
    for (const Ref<Object>& tick : ticks) tick->setActive(tick->localPosition.x < maximum);
  }
};

Object& addRecoverySparks(Object& row, Color color) {
  Object& sparks = ui::stage(row, "effect", glyphPlace);
  // With no steady rate and no looping this is a single burst of eight. The velocities lean to the
  // right, so the sparks fly along the bar.
  sparks.add<Particles>(ParticleSettings{.picture = "effects/mote",
                                         .color = color,
                                         .rate = 0,
                                         .burst = 8,
                                         .looping = false,
                                         .life = {0.4f, 0.7f},
                                         .area = {0.5f, 0.5f},
                                         .velocityMin = {-0.4f, -0.2f},
                                         .velocityMax = {2.5f, 0.4f},
                                         .scale = {1, 1.6f},
                                         .fadeIn = 0});
  sparks.setActive(false);
  return sparks;
}

// Gives the place right of its number, for marks.
Object& dressVital(Ref<VitalGauge> gauge, Picture glyph, Color color) {
  // Fills in the gauge's gageRect, slider and effect. VitalLook reads the first two on every
  // update, together with the tail and the number, so all of them must be set before this returns.
  Object& row = gauge->object();
  ui::image(row, "Glyph", glyph, {glyphPlace, {28, 28}}, color);
  gauge->gageRect = ui::meterFrame(row, {});
  gauge->slider = ui::meterBar(*gauge->gageRect, color);
  gauge->effect = addRecoverySparks(row, color);
  const auto look = row.add<VitalLook>();
  look->gauge = gauge;
  look->color = color;
  // Starts at 1 and stops before the highest level, so there is no tick at either end: four levels
  // would give three ticks. The battery uses the same levels as life.
  for (int level = 1; level < Default::maxLifeLevel; ++level) {
    const ui::Box tick{{static_cast<float>(level * Default::vitalPerLevel), 0}, {1.5f, barHeight}};
    look->ticks.push_back(ui::solid(row, "Tick", tick, ui::night.withAlpha(0.6f))->object());
  }
  look->tail = ui::node(row, "Tail");
  ui::banner(*look->tail, "Shade", {{28, 0}, {68, 24}});
  look->number = ui::label(*look->tail, {.at = {8, 0}, .align = Align::Left, .bold = true, .shadow = true});
  // Being a child of the tail, it moves right with the number when the bar grows.
  return ui::node(*look->tail, "Marks", {{72, 0}, {}});
}

// Starts switched off; the caller hands the object to the manager that shows it.
Object& addBlinkingMark(Object& marks, std::string name, Picture glyph, Color color) {
  Object& mark = ui::image(marks, std::move(name), glyph, {{}, {28, 28}}, color)->object();
  mark.add<Animator>("vyr2/hud/blink");
  mark.setActive(false);
  return mark;
}

void buildVitals(Hud& hud) {
  hud.life = ui::node(*hud.canvas, "Life", {fromTopLeft(60, 36), {}}).add<LifeManager>();
  Object& lifeMarks = dressVital(hud.life, "ui/glyphs#life", ui::pink);
  // The mark stands beside the life bar but belongs to Survival, so hud.survival must be set by
  // now.
  hud.survival->poisonEffectForLife =
      addBlinkingMark(lifeMarks, "poisonEffectForLife", hudGlyph("poison"), venom);

  Object& row = ui::node(*hud.canvas, "Battery", {fromTopLeft(60, 68), {}});
  hud.battery = row.add<BatteryManager>();
  Object& batteryMarks = dressVital(hud.battery, "ui/glyphs#battery", ui::mint);
  hud.battery->batteryEmpty = addBlinkingMark(batteryMarks, "batteryEmpty", hudGlyph("alert"), ui::amber);
  // Drawn at the glyph's place and a little larger, 34 against 28. The temperature dial has an
  // image of the same name under the same animation, so the name should not change in one place
  // alone.
  ui::image(row, "alarm", "ui/glyphs#battery", {glyphPlace, {34, 34}}, ui::amber);
  hud.battery->animator = row.add<Animator>("vyr2/hud/alarm");
}

// The dial's slider is unseen: it turns the needle and sets the reading.
void addNeedle(Slider& slider) {
  struct Reading {
    float needle;  // degrees clockwise from upright
    const char* celsius;
  };
  // By the slider's value.
  static constexpr Reading readings[] = {{-110, "-60"}, {-100, "-48"}, {-84, "-35"}, {-66, "-22"},
                                         {-45, "-8"},   {-26, "6"},    {-13, "12"},  {0, "18"},
                                         {30, "36"},    {62, "52"},    {96, "68"}};
  // Needle and reading are children of the slider's object, so they move and hide with the dial.
  Object& dial = slider.object();
  const Ref<Object> needle = ui::stage(dial, "Needle", {});
  needle->add<Sprite>("ui/temperature#needle");
  const auto reading = ui::label(dial, {.at = {0, 1}, .fontSize = 22, .bold = true});
  ui::label(dial, {.at = {0, -21}, .text = "℃", .fontSize = 16, .color = ui::teal});
  // Eleven readings give a slider from 0 to 10, so that its value serves as an index. Adding a
  // reading widens the range by itself.
  slider.maxValue = std::ssize(readings) - 1;
  // The handler outlives this call, so it holds its own Refs, the slider's included. The table is
  // static and needs no capture.
  slider.onChange = [needle, reading, slider = Ref(slider)] {
    // Rounds to the nearest reading: 6.6 becomes 7, which is an upright needle and 18 degrees. The
    // value must stay within the slider's range, or the index leaves the table.
    const Reading& now = readings[std::lround(slider->value())];
    // The table counts clockwise and the rotation runs the other way, hence the minus.
    needle->localRotation = -now.needle;
    reading->text = now.celsius;
  };
}

// Order matters in one place: the slider must exist before addNeedle gives it its range and
// handler.
Ref<TemperatureManager> buildTemperature(Object& canvas) {
  using enum AreaTemperature;
  Object& dial = ui::node(canvas, "Temperature", {fromTopLeft(dialMiddle.x, dialMiddle.y), {}});
  const auto gauge = dial.add<TemperatureManager>();
  gauge->temperatureColor = ui::image(dial, "Halo", "ui/dial_halo");
  ui::image(dial, "alarm", "ui/dial_halo", {{}, {2 * dialReach, 2 * dialReach}}, ui::amber);
  ui::image(dial, "Dial", "ui/temperature#dial");
  gauge->animator = dial.add<Animator>("vyr2/hud/alarm");
  gauge->temperatureSlider = dial.add<Slider>();
  // It only displays, so the player must not be able to drag it.
  gauge->temperatureSlider->interactable = false;

  addNeedle(*gauge->temperatureSlider);
  // One halo colour for each state. Normal has an alpha of 0 and so shows no halo; Cool and
  // LittleHot are the colours of Snow and hot at half strength.
  gauge->temperatureState = {
      {Normal, ui::teal.withAlpha(0)}, {Cool, frost.withAlpha(0.5f)},      {Snow, frost},
      {Snowstorm, ui::pale},           {LittleHot, ember.withAlpha(0.5f)}, {hot, ember}};
  return gauge;
}

// The picture that drains is the icon's own object; its well and its drink hang under it.
Ref<Image> buildDrinkTimer(Object& canvas, std::string name, Picture drink, Color color, float x) {
  const auto ring =
      ui::image(canvas, std::move(name), "ui/drink_badge#ring", {fromTopLeft(x, 136), {}}, color);
  // Lowering the fill empties the ring from the top down. The well and the drink are images of
  // their own, so they stay whole.
  ring->fill = Image::Fill::FromBottom;
  ui::image(ring->object(), "Well", "ui/drink_badge#well");
  ui::image(ring->object(), "Drink", drink, {{}, {36, 36}});
  // Hidden until the drink is in use; the well and the picture go with it.
  ring->object().setActive(false);
  return ring;
}

}  // namespace

// The vitals come first, and the drink timers stand in a row below them, 62 apart.
void buildGauges(Hud& hud) {
  buildVitals(hud);
  hud.temperature = buildTemperature(*hud.canvas);
  hud.survival->hotDrink = buildDrinkTimer(*hud.canvas, "hotDrink", "items/red_drink", ember, 152);
  hud.survival->coldDrink = buildDrinkTimer(*hud.canvas, "coldDrink", "items/blue_drink", frost, 214);
}

// Hangs on the actor, so the bubbles go where it goes. They start switched off, and the caller
// keeps the object to switch them on.
Object& addPoisonBubbles(Object& actor) {
  Object& bubbles = actor.addChild("poisonEffect", {0, 0.3f});
  // Unlike the recovery sparks this is a steady stream: nine a second, each living about one
  // second, keep some nine bubbles in the air. They rise, since the vertical speed is always above
  // 0.
  bubbles.add<Particles>(ParticleSettings{.picture = "effects/mote",
                                          .color = venom,
                                          .rate = 9,
                                          .life = {0.8f, 1.3f},
                                          .area = {0.9f, 1},
                                          .velocityMin = {-0.1f, 0.6f},
                                          .velocityMax = {0.1f, 1.1f},
                                          .scale = {1.2f, 2.2f},
                                          .sway = 0.1f},
                         Sorting::foreground - 1);
  bubbles.setActive(false);
  return bubbles;
}

}  // namespace VYR2
