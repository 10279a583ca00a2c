/*
 * Builds the one buggy of a field and wires it to the player, so that each holds a reference to
 * the other. The rules component comes first, and the figure, dust, engine sound, buttons, battery
 * gauge and alert are then handed to it as its fields. The buttons and the gauge hang on the buggy
 * and travel with it, while the alert has a window canvas of its own.
 */
#include "vyr1/world/buggy.h"

#include "platform/audio/audio_source.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

// Leads from the buggy's position down to the soil. The shadow, the figure and the dust all start
// from it, so a change of `lift` moves the three together.
constexpr Vec2 wheels{0, -standingHeight - buggy::lift};
// How far inside the arrival places the buttons begin to keep to the inner side.
constexpr float buttonSideMargin = 2;

Object& addDust(Object& car) {
  Object& dust = car.addChild("driveParticle", wheels + Vec2{-1.2f, 0.15f});
  dust.add<Particles>(ParticleSettings{.picture = "vyr1/field/dust",
                                       .rate = 26,
                                       .life = {0.35f, 0.6f},
                                       .area = {0.4f, 0.15f},
                                       .velocityMin = {-0.6f, 0.3f},
                                       .velocityMax = {0.6f, 1.3f},
                                       .scale = {0.5f, 1},
                                       .endScale = 1.8f,
                                       .leftBehind = true},
                      Order::buggy - 1);
  // Stays off until it is switched on through `driveParticle`.
  dust.setActive(false);
  return dust;
}

// Makes two separate rows on one canvas, "Parked" with the pair and "Ridden" with the single
// button, each under its own animator. The pair's centres are 184 apart, which leaves 8 pixels
// between buttons 176 wide.
void addButtons(Ref<buggy> car) {
  constexpr Vec2 size{176, 72};
  constexpr float apart = 92;  // each of the pair from its middle
  Object& canvas = addSigns(car->object(), "btnCanvas", 1.75f);
  car->btnAnim = ui::node(canvas, "Parked").add<Animator>("vyr1/buggy_buttons");
  // The name "btn" matters: keepOnScreen looks for a child called that to learn how far the
  // animation has carried the row.
  Object& pair = ui::node(car->btnAnim->object(), "btn");
  car->rideText =
      ui::button(pair, "ridebtn", {{-apart, 0}, size, " ", "ui/hud_glyphs#buggy"}, bind(car, &buggy::ridebtn))
          ->title;
  car->chargeText = ui::button(pair, "chargebtn", {{apart, 0}, size, " ", "ui/glyphs#battery"},
                               bind(car, &buggy::chargebtn))
                        ->title;
  car->downbtnAnim = ui::node(canvas, "Ridden").add<Animator>("vyr1/action_button");
  car->getOffText = ui::button(ui::node(car->downbtnAnim->object(), "btn"), "getoffbtn",
                               {{}, size, " ", "ui/hud_glyphs#back"}, bind(car, &buggy::getoffbtn))
                        ->title;
  // At a closed end of the area the buggy can stand closer to the screen's edge than half a row.
  car->btnAnim->addBehaviour(
      "", [&row = car->btnAnim->object()](Animator&) { keepOnScreen(row, apart + size.x / 2); });
  // One button alone needs 88 pixels to either side, where the pair needs 92 + 88 = 180.
  car->downbtnAnim->addBehaviour(
      "", [&row = car->downbtnAnim->object()](Animator&) { keepOnScreen(row, size.x / 2); });
}

void addBatteryBar(buggy& car) {
  Object& canvas = addSigns(car.object(), "BatteryCanvas", -2);
  ui::image(canvas, "Glyph", "ui/glyphs#battery", {{-66, 0}, {22, 22}}, ui::mint);
  car.batterySlider = ui::gauge(canvas, "batterySlider", {{6, 0}, {120, 16}}, ui::mint);
}

void addAlert(Ref<buggy> car) {
  Object& window =
      ui::modalPanel(ui::windowCanvas("BuggyAlertCanvas", ui::depth::window), "buggyAlert", {680, 260});
  car->alertWindow = window;
  car->alertText = ui::label(window, {.at = {0, 46}, .size = {620, 110}, .fontSize = 24});
  car->alertButtonText =
      ui::button(window, "alertClose", {.at = {0, -68}, .text = "OK"}, bind(car, &buggy::alertClose))->title;
}

}  // namespace

void buildBuggy(const FieldContext& field) {
  Object& object = Scene::create("buggy");
  object.add<Shape>(Vec2{3, 2.4f}, Vec2{0, -0.4f});
  const Ref<buggy> car = object.add<buggy>();
  // Fills the fields that the buggy shares with the player as a Mover, with a tread mark in place
  // of a footprint.
  equipMover(*car, field.area, 0.95f, "vyr1/field/tread");
  car->chara = field.player;
  field.player->buggyObj = car;
  // Arrival places at x 0 and 40, for example, would give 2 and 38.
  car->mapPoint_Left = field.area.left.x + buttonSideMargin;
  car->mapPoint_Right = field.area.right.x - buttonSideMargin;
  // Without a cliff the check point keeps the value it was constructed with.
  if (field.area.cliff) car->buggyPosCheckPoint = field.area.cliff->parking;

  addSprite(object, "Shadow", "actors/shadow", wheels, Order::shadow)->object().localScale = {2.3f, 1.2f};
  car->anim = addFigure(object.addChild("Figure", wheels), "actors/buggy", "buggy", Order::buggy);
  // No line here adds a child of this name, so the look-up has to wait until addFigure has put the
  // figure's parts in place.
  car->chara2 = object.findChild("driver");
  car->driveParticle = addDust(object);
  car->_audioSource = object.add<AudioSource>();
  // Only the clip and the loop are set here; starting and stopping the engine is left to whoever
  // holds `_audioSource`.
  car->_audioSource->clip = Content::load("content/vyr1/sound.yaml")["engine"].as<std::string>();
  car->_audioSource->loop = true;
  addButtons(car);
  addBatteryBar(*car);
  addAlert(car);
}

}  // namespace VYR1
