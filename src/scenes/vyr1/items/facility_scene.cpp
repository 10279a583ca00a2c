/*
 * Builds the facility scene, one room that serves for upgrades, processing or storage according to
 * the static characterset::mode. The mode picks the machine in the room and the tab that is
 * marked. All three panels are built whatever the mode is, hidden, and handed to the characterset
 * component, along with a second canvas for their dialogs.
 */
#include "scenes/vyr1/items/facility_scene.h"

#include "common/language.h"
#include "platform/input/input.h"
#include "platform/motion/particles.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr1/items/processing_panel.h"
#include "scenes/vyr1/items/transfer_windows.h"
#include "scenes/vyr1/items/upgrade_panel.h"
#include "scenes/vyr1/story/story_windows.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/item_table.h"

namespace VYR1 {
namespace {

using Mode = characterset::Mode;

struct Facility {
  Mode mode;
  const char* handler;
  void (kakou_kyouka::*open)();
  std::string title;
  const char* glyph;
  const char* machine;
};

// The list is made anew on each call, so tr() is asked for the titles at that moment. Its order is
// the order of the tabs.
std::vector<Facility> facilities() {
  return {{Mode::Upgrade, "kyoukaTab", &kakou_kyouka::kyouka, tr("強化", "Upgrade"), "ui/hud_glyphs#upgrade",
           "vyr2/ship/upgrade"},
          {Mode::Processing, "kakouTab", &kakou_kyouka::kakou, tr("加工", "Processing"),
           "ui/hud_glyphs#flask", "vyr2/ship/processing"},
          {Mode::Warehouse, "soukoTab", &kakou_kyouka::souko, tr("倉庫", "CHEST"), "ui/hud_glyphs#chest",
           "vyr2/ship/chest"}};
}

void buildRoom() {
  Object& room = Scene::create("Room");
  addSprite(room, "Interior", "vyr2/ship/interior");
  for (const Facility& facility : facilities()) {
    // The mode is read while the room is built, so it has to be set before the scene is built.
    if (facility.mode != characterset::mode) continue;
    addFigure(room.addChild("Machine", {-7.12f, -4.3f}), facility.machine, "vyr1/facility_machine", 1);
  }
}

void buildTabBar(Object& window) {
  const Ref<kakou_kyouka> bar = ui::node(window, "Tabs", {{0, 250}, {}}).add<kakou_kyouka>();
  // The tabs are 204 wide and touch each other: their centres are -330, -126 and 78, and the last
  // one ends at 180. The back button begins at 272, so a fourth tab of this width would run into
  // it.
  float x = -330;
  for (const Facility& facility : facilities()) {
    const ui::ButtonOptions look{
        .at = {x, 0}, .size = {204, 72}, .text = facility.title, .icon = facility.glyph};
    ui::button(bar->object(), facility.handler, look, bind(bar, facility.open))->selected =
        facility.mode == characterset::mode;
    x += look.size.x;
  }
  const Ref<close> back = window.add<close>();
  ui::button(
      window, "Close",
      {.at = {352, 250}, .size = {160, 72}, .text = tr("もどる", "Back"), .icon = "ui/hud_glyphs#back"},
      bind(back, &close::Close));
}

// `fill` gets the panel for its content and the canvas for its dialogs. The panel is hidden once
// it is filled, and showing it is left to whoever holds it.
Object& buildPanel(Object& window, Object& canvas, const std::string& name, void (*fill)(Object&, Object&)) {
  // The page reaches up to y 203, just under the tabs, which end at 214.
  Object& panel = ui::node(window, name, facilityPage);
  fill(panel, canvas);
  panel.setActive(false);
  return panel;
}

}  // namespace

void buildFacilityScene() {
  buildMainCamera();
  buildFade();
  buildRoom();

  Object& canvas = ui::windowCanvas("FacilityCanvas", ui::depth::hud);
  Object& window = ui::panel(canvas, "Window", {{105, 0}, facilityWindowSize});
  buildTabBar(window);
  const Ref<characterset> facility = Scene::create("characterset").add<characterset>();
  facility->object().add<itemlist>();
  // Over the goal banner: a reward taken while products wait would save their materials as spent.
  Object& dialogs = ui::windowCanvas("FacilityDialogs", ui::depth::dialog);
  facility->kyoka = buildPanel(window, dialogs, "kyoka", buildUpgradePanel);
  facility->kakou = buildPanel(window, dialogs, "kakou", buildProcessingPanel);
  facility->souko = buildPanel(window, dialogs, "souko", buildWarehouse);
  buildShipStory();
}

Object& buildTapGuard(Object& canvas) {
  Object& guard = ui::node(canvas, "TapGuard", {{}, Screen::size});
  // The guard has no picture; this Control, as large as the screen, is what takes the taps.
  guard.add<Control>();
  guard.setActive(false);
  return guard;
}

Object& buildFigurePlate(Object& parent, ui::Box box) {
  return ui::solid(parent, "Plate", box, Color::hex("#050d11"))->object();
}

// With rate 0, a burst of 36 and no looping, one showing gives one burst, whose motes live 0.9 at
// most. For another burst the object must be hidden and shown again. It starts hidden so that
// nothing bursts while the scene is built.
Object& buildSparks(Object& parent, Vec2 at, Color color) {
  Object& sparks = ui::stage(parent, "Sparks", at);
  sparks.add<Particles>(ParticleSettings{.picture = "effects/mote",
                                         .color = color,
                                         .rate = 0,
                                         .burst = 36,
                                         .looping = false,
                                         .life = {0.4f, 0.9f},
                                         .area = {1, 0.6f},
                                         .velocityMin = {-3.5f, -1.5f},
                                         .velocityMax = {3.5f, 3.5f},
                                         .acceleration = {0, -2},
                                         .scale = {0.8f, 1.8f},
                                         .fadeIn = 0});
  sparks.setActive(false);
  return sparks;
}

}  // namespace VYR1
