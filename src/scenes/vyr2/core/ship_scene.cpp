/*
 * Lays out the inside of the ship: the interior picture, a way out, a row of switches between
 * facilities and the frame that holds the facility panels. `buildShipScene` adds the
 * `SpaceShipScene` component to the canvas first, because the back button and the switches bind to
 * it and the panels are stored in it. `GameManager::spaceShipMode` must already hold the chosen
 * mode, since it decides which switch is selected and which machine is drawn.
 */
#include "scenes/vyr2/core/ship_scene.h"

#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/actors/buddy_panel.h"
#include "scenes/vyr2/core/confirm_dialog.h"
#include "scenes/vyr2/core/facility_labels.h"
#include "scenes/vyr2/items/facilities.h"
#include "scenes/vyr2/story/device.h"
#include "scenes/vyr2/story/goal_banner.h"
#include "scenes/vyr2/story/tutorials.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/space_ship_scene.h"

namespace VYR2 {

namespace {

// It spans x 230 to 1130 and y 104 to 624, so it starts 8 below the switches, whose row ends at 56
// + 40 = 96.
constexpr ui::Box frameBox{fromTopLeft(680, 364), {900, 520}};
constexpr Vec2 facilitySize{880, 480};
constexpr float headerY = 56;

void addMachine(Object& canvas, const FacilityLabel& label) {
  addFigure(ui::stage(canvas, "Machine", fromTopLeft(116, 594), 0.96f),
            std::string("vyr2/ship/") + label.machine, "vyr2/ship_machine");
}

void addSwitches(Object& canvas, Ref<SpaceShipScene> scene) {
  Object& row = ui::node(canvas, "Switches", {fromTopLeft(680, headerY), {frameBox.size.x, 80}});
  row.add<Layout>(Layout::Kind::Row);
  for (const FacilityLabel& label : facilityLabels) {
    const auto mode = static_cast<SpaceShipMode>(label.mode);
    const bool current = mode == GameManager::spaceShipMode;
    // A label without a machine gets no switch. The current mode gets one even if `offers` refuses
    // it, so the row still shows which facility is open.
    if (!label.machine || !(current || SpaceShipScene::offers(mode))) continue;
    const auto button = ui::button(row, std::string("Switch") + label.name,
                                   {{}, {180, 80}, label.title(), hudGlyph(label.glyph), 24});
    button->selected = current;
    if (current) {
      addMachine(canvas, label);
    } else {
      // The current switch is left without a handler; the others pass their own mode to the scene.
      button->onClick = bind(scene, &SpaceShipScene::SetSpaceShipMode, mode);
    }
  }
}

Object& addFacility(Object& frame, std::string name, const std::function<void(Object&)>& fill) {
  Object& panel = ui::node(frame, std::move(name), {{}, facilitySize});
  // Hidden before `fill` runs, so the contents are built under an inactive panel.
  panel.setActive(false);
  fill(panel);
  return panel;
}

void addFacilities(Object& canvas, SpaceShipScene& scene) {
  Object& frame = ui::panel(canvas, "Facility", frameBox);
  // The room shows through a little.
  frame.get<Image>()->color.a = 0.95f;
  scene.upgrade = addFacility(frame, "upgrade", buildUpgrade);
  scene.processing = addFacility(frame, "processing", buildProcessing);
  scene.chest = addFacility(frame, "chest", buildChest);
  scene.repair = addFacility(frame, "repair", buildRepair);
  // `buildBuddyPanel` also wants a confirm dialog, so a lambda fits it to the one-argument form
  // that `addFacility` calls.
  scene.buddy =
      addFacility(frame, "buddy", [](Object& panel) { buildBuddyPanel(panel, buildConfirmDialog()); });
}

}  // namespace

void buildShipScene() {
  buildMainCamera();
  Object& canvas = ui::canvas("Ship", ui::depth::hud);
  const auto scene = canvas.add<SpaceShipScene>();
  scene->fade = buildFade(true);
  ui::image(canvas, "Interior", "vyr2/ship/interior");
  ui::button(canvas, "BackButtonPush",
             {fromTopLeft(116, headerY), {192, 80}, tr("外へ出る", "Leave"), hudGlyph("back")},
             bind(scene, &SpaceShipScene::BackButtonPush));
  addSwitches(canvas, scene);
  addFacilities(canvas, *scene);
  buildDevice();
  // Above the machine, in the one corner that no button or panel takes; narrow, so the subtitle may wrap.
  buildGoalBanner({fromTopLeft(116, 162), {224, 104}});
  scene->tutorialManager = buildTutorials();
  buildTouchEffect();
}

}  // namespace VYR2
