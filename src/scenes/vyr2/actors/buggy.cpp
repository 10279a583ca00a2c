/*
 * Builds the buggy once, as the scene is put together, and leaves its controller in the scene.
 * buildBuggy adds the controller first; the helpers then hang child objects on the controller's
 * object and store references to them in its fields, which is how it reaches them during play. The
 * body has to come before the driver and the carried camp, since both look it up through buggyObj.
 * The driver is an object of its own, apart from the buggy's, and starts switched off.
 */
#include "scenes/vyr2/actors/buggy.h"

#include "platform/audio/audio_source.h"
#include "platform/io/content.h"
#include "platform/motion/particles.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/actors/shots.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/core/default.h"
#include "vyr2/core/start_order.h"

namespace VYR2 {
namespace {

// Below the buggy's object.
constexpr float wheels = -1.557f;
constexpr Vec2 bodySize{3.1f, 2};
constexpr Vec2 driverSize{0.8f, 2.2f};

// Shows the rig's driver for as long as its own object is switched on.
class DriverLook : public Component {
 public:
  explicit DriverLook(Ref<Object> driver) : driver(driver) {}

  // The rig's part is a different object from the one this component sits on, so the switch has to
  // be passed on by hand in both directions.
  void onEnable() override { driver->setActive(true); }
  void onDisable() override { driver->setActive(false); }

 private:
  Ref<Object> driver;
};

Object& addDust(Object& body) {
  // The body reaches 1.55 to each side, so -1.1 is 0.45 inside its back end, and the particles
  // drift further back from there. Their order, one below the buggy's, keeps them behind its
  // picture.
  Object& dust = body.addChild("Dust", {-1.1f, wheels + 0.1f});
  dust.add<Particles>(ParticleSettings{.picture = "effects/dust",
                                       .rate = 22,
                                       .life = {0.3f, 0.5f},
                                       .velocityMin = {-0.8f, 0.4f},
                                       .velocityMax = {0, 1.4f},
                                       .scale = {0.5f, 0.9f},
                                       .endScale = 1.8f,
                                       .fadeOut = 0.8f,
                                       .leftBehind = true},
                      SortingOrder::buggy - 1);
  return dust;
}

void addBody(BuggyController& buggy) {
  Object& body = buggy.object().addChild("Body");
  buggy.buggyObj = body;
  addSprite(body, "Shadow", "actors/shadow", {0, wheels}, SortingOrder::shadow)->object().localScale.x = 2.4f;
  // The figure's origin is at wheel height like the shadow's, so both stand on one line whatever
  // the size of the picture.
  buggy.animator =
      addFigure(body.addChild("Figure", {0, wheels}), "actors/buggy", "buggy", SortingOrder::buggy);
  buggy.driveParticle = addDust(body);
}

// Exits, map cells and creatures look for the player's tag, while the ride button looks for his name.
void addDriver(BuggyController& buggy) {
  Object& driver = buggy.object().addChild("Driver");
  driver.tag = "Player";
  // Stands on the same line as the body's box but is taller: it runs from -1.557 to 0.643, while
  // the body ends at 0.443.
  driver.add<Shape>(driverSize, Vec2{0, wheels + driverSize.y / 2});
  // Finds the part by name beneath the body, so the rig has to be in place already and must keep a
  // part called "driver".
  driver.add<DriverLook>(buggy.buggyObj->findChild("driver"));
  driver.setActive(false);
  buggy.playerDrivingObj = driver;
}

void addCarriedCamp(BuggyController& buggy) {
  Object& camp = buggy.buggyObj->addChild("CarriedCamp", {-1.1f, -0.1f});
  // Shrunk to 0.3 and sorted one below the buggy, so that the camp looks carried behind the body.
  addSprite(camp, "Picture", "props/base_camp", {}, SortingOrder::buggy - 1)->object().localScale = {0.3f,
                                                                                                     0.3f};
  // The camp is at x -1.1 and its canvas 1.1 to the right of it, so the gauge is centred under the
  // buggy, at x 0 and y -2.1, yet still belongs to the camp.
  Object& canvas = ui::worldCanvas(camp, "Gauges", {1.1f, -2}, SortingOrder::overhead);
  ui::image(canvas, "Camp", "ui/glyphs#home", {{-58, 0}, {18, 18}}, ui::pale);
  buggy.simpleBaseCampGuage =
      ui::gauge(canvas, "Battery", {{8, 0}, {110, 12}}, ui::pale, Default::maxSimpleBaseCampBattery);
  buggy.sendAcceptTimeText = ui::label(canvas, {.at = {0, -20}, .fontSize = 16, .shadow = true});
  buggy.simpleBaseCamp = camp;
}

void addGauges(BuggyController& buggy) {
  // Its battery hugs the wheels, clear of the objective strip and its button below.
  constexpr float batteryRow = wheels * pixelsPerUnit - 4;
  Object& canvas = ui::worldCanvas(buggy.object(), "Gauges", {}, SortingOrder::overhead);
  ui::image(canvas, "Bolt", "ui/glyphs#battery", {{-58, batteryRow}, {18, 18}}, ui::mint);
  buggy.batteryGuage =
      ui::gauge(canvas, "Battery", {{8, batteryRow}, {110, 12}}, ui::mint, Default::maxBuggyBattery);
  buggy.gauge = ui::gauge(canvas, "Gathering", {{0, 50}, {84, 16}}, ui::mint, Default::maxGageValue);
}

// The named button, with the charge button beside it. They stay below the buttons of veins and vents.
Ref<Animator> addPrompt(Ref<BuggyController> buggy, const std::string& name, std::string text,
                        Action onClick) {
  // The two buttons fill the 220 pixels exactly: the named one runs from -110 to 26 and the charge
  // button from 34 to 110, with a gap of 8 between them. Changing one width means changing the
  // other numbers too.
  const auto [buttons, animator] =
      addFieldButtons(buggy->object(), name + "Prompt", 2, 220, "vyr2/ride_buttons");
  ui::button(buttons, name, {.at = {-42, 0}, .size = {136, 72}, .text = std::move(text)}, std::move(onClick));
  // addPrompt is called twice, so there are two of these buttons, one in each prompt, and both
  // call the same method.
  ui::button(buttons, "BatteryChargeButton",
             {.at = {72, 0},
              .size = {76, 72},
              .text = tr("充電", "Charge"),
              .icon = "ui/glyphs#battery",
              .fontSize = 16},
             bind(buggy, &BuggyController::BatteryChargeButton));
  return animator;
}

std::vector<BuggyAndMaguma> magmaFields(const MainScene& scene) {
  // The first argument is the area an entry is for, the second the area whose magma it uses. The
  // second must be one whose plan has a magmaCell, as the optional is dereferenced here.
  const auto field = [&](AreaList area, AreaList magmaArea) {
    const BuiltArea& home = scene.area(magmaArea);
    return BuggyAndMaguma{area, home.magma, Vec2(*home.plan.magmaCell, home.plan.row)};
  };
  using enum AreaList;
  // VolcanoArea4 borrows the magma of VolcanoArea3, so those two entries differ in their area
  // alone.
  return {field(VolcanoArea3, VolcanoArea3), field(VolcanoArea4, VolcanoArea3),
          field(VolcanoArea9, VolcanoArea9)};
}

}  // namespace

void buildBuggy(MainScene& scene) {
  // In its first place already, since the story may hide it before it starts and a save then records this.
  Object& object = Scene::create("buggy_vyr2", SaveBuggyStatus{}.buggyPosition);
  object.tag = "Buggy";
  object.add<Shape>(bodySize, Vec2{0, wheels + bodySize.y / 2});
  const Ref<BuggyController> buggy = scene.buggy = object.add<BuggyController>();
  // How far the body's end lies beyond the driver's box when both are centred: (3.1 - 0.8) / 2 =
  // 1.15.
  buggy->noseReach = (bodySize.x - driverSize.x) / 2;
  buggy->order = StartOrder::buggy;
  buggy->buggyAndMagumaList = magmaFields(scene);
  buggy->audioSource = object.add<AudioSource>();
  buggy->audioSource->clip = Content::load("content/vyr2/sound.yaml")["engine"].as<std::string>();
  buggy->audioSource->loop = true;
  addBody(*buggy);
  addDriver(*buggy);
  addCarriedCamp(*buggy);
  addGauges(*buggy);
  // A child of the driver's object, so it depends on him being switched on, while the spray hangs
  // on the buggy itself.
  buggy->eyeEffect = addEffect(*buggy->playerDrivingObj, "Stare", "stare", {0, 1.5f});
  buggy->sprayEffect = addEffect(object, "Spray", "spray", {0, -0.5f});
  buggy->buttonAnimation =
      addPrompt(buggy, "RideButton", tr("乗る", "Ride"), bind(buggy, &BuggyController::RideButton));
  buggy->getOffButtonAnimation =
      addPrompt(buggy, "GetOffButton", tr("降りる", "Get off"), bind(buggy, &BuggyController::GetOffTapped));
}

}  // namespace VYR2
