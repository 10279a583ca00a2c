/*
 * Builds the simple base camp that stands in the field, and the dialogs for sending items between
 * it and the chest. `campTemplate` gives the recipe for one camp: a controller with its hut,
 * battery gauge, countdown and two groups of buttons. `buildCampWindows` builds the dialogs on a
 * canvas of their own, with a `SimpleBaseCampWindow` that handles their buttons. The builders
 * store the parts in these two components, which must therefore be added before the parts.
 */
#include "scenes/vyr2/items/base_camp.h"

#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/items/item_look.h"
#include "scenes/vyr2/items/transfer_windows.h"
#include "vyr2/core/default.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_window.h"

namespace VYR2 {
namespace {

using Camp = SimpleBaseCampController;

constexpr float groundY = -1.877f;  // below the camp's object
constexpr float buttonsY = 1.75f;
constexpr int hutOrder = -35;
constexpr Vec2 buttonSize{104, 92};

void addButton(Object& group, const char* name, float x, std::string text, Picture glyph, Action action) {
  ui::button(group, name,
             {.at = {x, 0}, .size = buttonSize, .text = std::move(text), .icon = glyph, .fontSize = 18},
             std::move(action));
}

// Both groups are centred over the camp at the same height, so the charge button lies just where
// "Transfer" does. Each has its own animator, kept by the camp, so that they can be shown
// separately.
void buildButtons(Ref<Camp> camp) {
  // One button's width, so the three of the menu stand edge to edge at -104, 0 and 104 in a group
  // 312 wide.
  const float step = buttonSize.x;
  const FieldButtons menu = addFieldButtons(camp->object(), "MenuButtons", buttonsY, 3 * step);
  stackOver(*menu.animator, Below::Buggy);
  camp->menuButtonAnimation = menu.animator;
  addButton(menu.group, "OpenWarpMap", -step, tr("ワープ", "Warp"), "ui/hud_glyphs#warp",
            bind(camp, &Camp::OpenWarpMap));
  addButton(menu.group, "OpenItemSendWindow", 0, tr("転送", "Transfer"), "ui/hud_glyphs#chest",
            bind(camp, &Camp::OpenItemSendWindow));
  addButton(menu.group, "RemoveSimpleBaseCamp", step, tr("回収", "Load"), "ui/hud_glyphs#buggy",
            bind(camp, &Camp::RemoveSimpleBaseCamp));

  const FieldButtons charge = addFieldButtons(camp->object(), "ChargeButton", buttonsY, step);
  stackOver(*charge.animator, Below::Buggy);
  camp->chargeButtonAnimation = charge.animator;
  addButton(charge.group, "ChargeButtonPush", 0, tr("拠点充電", "Charge"), "ui/hud_glyphs#camp",
            bind(camp, &Camp::ChargeButtonPush));
}

// On the roof and on the ground, clear of a buggy that stands in front.
void buildReadouts(Camp& camp) {
  // The canvas has its origin on the ground, so positive heights are up the hut and negative ones
  // below its foot: the gauge is at 146 and the countdown at -50.
  Object& canvas = ui::worldCanvas(camp.object(), "Readouts", {0, groundY}, Sorting::signs);
  // The gauge takes the camp's battery limit as its maximum, so a changed limit needs no change
  // here.
  camp.gage =
      ui::gauge(canvas, "Battery", {{0, 146}, {104, 16}}, ui::mint, Default::maxSimpleBaseCampBattery);
  camp.sendAcceptTimeText = ui::banner(canvas, "Countdown", {{0, -50}, {280, 28}}).add<Label>();
  camp.sendAcceptTimeText->style.fontSize = 17;
  camp.sendAcceptTimeText->style.lineSpacing = 1;
}

void buildCamp(Object& object) {
  Ref<Camp> camp = object.add<Camp>();
  // The shape is 3 high and centred 1.5 above the ground, so its lower edge rests on `groundY`.
  object.add<Shape>(Vec2{4, 3}, Vec2{0, groundY + 1.5f});
  Object& hut = object.addChild("Hut", {0, groundY + 0.1f});
  hut.localScale = {1.4f, 1.4f};
  hut.tint = Color::hex("#cbc3e0");  // a little shaded, so that the buggy stands out against it
  addFigure(hut, "props/base_camp", "vyr2/items/camp_lights", hutOrder);
  // Must follow `addFigure`: the hut was created empty, and "lights" is one of the parts that the
  // figure brings.
  camp->lights = hut.findChild("lights");
  buildReadouts(*camp);
  buildButtons(camp);
}

Object& buildChoice(Object& parent, Ref<SimpleBaseCampWindow> window) {
  constexpr Vec2 size{270, 150};
  Object& dialog = ui::modalPanel(parent, "ItemSendSelectDialog", {620, 340});
  ui::heading(dialog, tr("アイテム転送", "Item transfer"), "ui/hud_glyphs#camp");
  // Makes one large button that shows the direction of the transfer as two pictures with an arrow
  // between them; the two calls swap the pictures. At -140 and 140 with a width of 270, the
  // buttons leave 10 between them.
  const auto choice = [&](const char* name, float x, const std::string& text, Picture from, Picture to,
                          Action action) {
    Object& button = ui::button(dialog, name, {.at = {x, -6}, .size = size}, std::move(action))->object();
    ui::image(button, "From", from, {{-60, 24}, {48, 48}}, ui::teal);
    ui::image(button, "Arrow", "ui/hud_glyphs#right", {{0, 24}, {28, 28}}, ui::pink);
    ui::image(button, "To", to, {{60, 24}, {48, 48}}, ui::pale);
    ui::label(button, {.at = {0, -36}, .text = text, .fontSize = 22, .bold = true});
  };
  choice("SelectSendItemButton", -140, tr("倉庫に送る", "Send to the chest"), "ui/glyphs#bag",
         "ui/hud_glyphs#chest", bind(window, &SimpleBaseCampWindow::SelectSendItemButton));
  choice("SelectReceiveItemButton", 140, tr("倉庫から受け取る", "Take from the chest"), "ui/hud_glyphs#chest",
         "ui/glyphs#bag", bind(window, &SimpleBaseCampWindow::SelectReceiveItemButton));
  // The numbers are written into both texts and not taken from `Default`, so they must be kept in
  // step with the rule itself. A full load of weight 5 costs 10 battery.
  ui::label(dialog, {.at = {0, -118},
                     .text = tr("一度に重さ5まで。重さ1につきバッテリーを2使います。",
                                "Up to weight 5 at a time, for 2 battery each."),
                     .fontSize = 18,
                     .color = ui::teal});
  ui::closeButton(dialog, "CloseSelectDialog", bind(window, &SimpleBaseCampWindow::CloseSelectDialog));
  return dialog;
}

}  // namespace

Template campTemplate() { return {"SimpleBaseCamp", buildCamp}; }

void buildCampWindows() {
  Object& canvas = ui::windowCanvas("SimpleBaseCampWindow", ui::depth::window);
  // Added to the canvas and not to `ItemSend`, so it is not switched off along with the dialogs.
  Ref<SimpleBaseCampWindow> window = canvas.add<SimpleBaseCampWindow>();
  Object& dialogs = ui::node(canvas, "ItemSend");
  window->itemSendObj = dialogs;
  window->itemSendSelectDialog = buildChoice(dialogs, window);
  window->itemSendWindow =
      buildCampTransferWindow(dialogs, bind(window, &SimpleBaseCampWindow::CloseItemSend));
  // Hides both dialogs at once through their common parent, after they have been built.
  dialogs.setActive(false);
}

}  // namespace VYR2
