/*
 * Fills a panel with one row per crew member, showing a portrait, a name, a description, a select
 * button and a mark for the buddy who follows. buildBuddyPanel puts a BuddyController on the
 * panel, and addRow hangs the rows under that same object and returns their widgets for the
 * controller to keep. The name and description labels get no text here.
 */
#include "scenes/vyr2/actors/buddy_panel.h"

#include "scenes/kit/ui.h"
#include "vyr2/actors/buddy_controller.h"
#include "vyr2/core/game_state.h"

namespace VYR2 {
namespace {

struct Crew {
  Buddy buddy;
  const char* portrait;
  // A pointer to the method that this member's button calls; addRow binds it to the controller.
  void (BuddyController::*select)();
};

// The order here is the order of the rows from top to bottom.
constexpr Crew crew[] = {{Buddy::Gilbert, "portraits/gilbert", &BuddyController::GilbertSelect},
                         {Buddy::Yelena, "portraits/yelena", &BuddyController::YelenaSelect},
                         {Buddy::Anik, "portraits/anik", &BuddyController::AnikSelect}};

constexpr Vec2 rowSize{840, 140};
// Rows are 140 high, so this leaves 12 between them.
constexpr float rowPitch = 152;

Object& addFollowMark(Object& row) {
  Object& mark = ui::banner(row, "Following", {{90, 28}, {200, 36}});
  ui::label(mark, {.text = tr("同行中", "With you"), .color = ui::pink, .bold = true});
  return mark;
}

BuddyController::Row addRow(Ref<BuddyController> controller, const Crew& member, float y) {
  // Names the row, and with "Select" added, its button.
  const std::string name(enumName(member.buddy));
  Object& row = ui::well(controller->object(), name, {{0, y}, rowSize});
  ui::image(row, "Portrait", member.portrait, {{-348, 0}, {128, 128}});
  return {.buddy = member.buddy,
          .nameText = ui::label(row, {.at = {-266, 28}, .fontSize = 28, .align = Align::Left, .bold = true}),
          .descText = ui::label(
              row,
              {.at = {-31, -26}, .size = {470, 56}, .fontSize = 19, .color = ui::teal, .align = Align::Left}),
          .selectButton = ui::button(row, name + "Select", {.at = {312, 0}, .size = {184, 72}},
                                     bind(controller, member.select)),
          .followObject = addFollowMark(row)};
}

}  // namespace

void buildBuddyPanel(Object& panel, Ref<DialogWindow> dialog) {
  const Ref<BuddyController> controller = panel.add<BuddyController>();
  controller->dialog = dialog;
  // Both paler than usual, to be legible on a button.
  controller->defaultTextColor = ui::pale;
  controller->followTextColor = Color::hex("#ffd0ee");
  // Starting one pitch up puts three rows at 152, 0 and -152, centred on the panel. Another number
  // of members would need a different start to stay centred.
  float y = rowPitch;
  for (const Crew& member : crew) {
    controller->rows.push_back(addRow(controller, member, y));
    y -= rowPitch;
  }
}

}  // namespace VYR2
