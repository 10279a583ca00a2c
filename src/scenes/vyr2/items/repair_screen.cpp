/*
 * Builds the screen for mending the ship: the ship's bay on the left, and on the right a row for
 * each kind of material. A row leads from its select button to a delivery popup, where an amount
 * is picked and fitted. `RepairController` gets the widgets of each row as a `RepairData`, and the
 * bay's pictures, gauge and sparkles directly. Notices go on a canvas over the window. The mended
 * ship is drawn over the wreck, and its opacity drives the change from one to the other.
 */
#include "platform/input/input.h"
#include "platform/motion/particles.h"
#include "scenes/vyr2/items/facilities.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/repair_controller.h"

namespace VYR2 {
namespace {

using Repair = RepairController;

constexpr Vec2 rowSize{470, 80};
// The rows reach from -30 to 440 and the bay from -440 to -40, which leaves 10 between them.
constexpr float rowX = 205, shipX = -240;

// Fades its object out as `cover` fades in.
class FadeUnder : public Component {
 public:
  // Must be set before the first update, which reads it without a check.
  Ref<Object> cover;

  // The square keeps the wreck solid for longer, so the background shows through less in mid-fade.
  // With the cover at 0.5 this object is at 0.75, and together they hide 87.5% of what is behind;
  // a plain 1 - a would give 75%.
  void update() override { object().tint.a = 1 - cover->tint.a * cover->tint.a; }
};

// It takes the place of the whole row.
void buildDelivery(Object& row, Ref<Repair> screen, ItemList item, RepairData& data) {
  // Slightly larger than the row, by 2 at each side and 3 above and below, so that no edge of the
  // row is left showing.
  Object& popup = ui::panel(row, "DeliveryPopup", {{}, rowSize + Vec2{4, 6}});
  popup.tag = "ui";
  popup.add<Popup>();
  ui::image(popup, "Icon", iconOf(item), {{-200, 0}, {48, 48}});
  // These handlers carry no kind, unlike `SelectButton`, so the screen itself has to know which
  // row is open.
  data.createCountField = ui::countPicker(
      popup, {-26, 0}, 288, {"MinusButton", bind(screen, &Repair::MinusButton)},
      {"PlusButton", bind(screen, &Repair::PlusButton)}, {"MaxButton", bind(screen, &Repair::MaxButton)});
  ui::button(popup, "SetButton", {.at = {174, 0}, .size = {108, 72}, .text = tr("つかう", "Fit")},
             bind(screen, &Repair::SetButton))
      ->selected = true;
  data.popup = popup;
}

RepairData buildRow(Object& panel, Ref<Repair> screen, Repair::Kind kind) {
  // The select button, the error text and the done mark all have this place, so a row should show
  // just one of them at a time.
  constexpr Vec2 actionAt{174, 0};
  const ItemList item = Repair::itemOf(kind);
  const std::string name(enumName(item));
  // Kind 0 is at y = 200 and each later kind 80 lower. 2.5 is the middle index of six rows, so
  // kind 5 lands at -200 and the six are centred.
  Object& row = ui::well(panel, name, {{rowX, (2.5f - static_cast<int>(kind)) * rowSize.y}, rowSize});
  ui::image(row, "Icon", iconOf(item), {{-192, 0}, {56, 56}});
  ui::label(row, {.at = {-152, 14},
                  .text = ItemManager::GetItemDataBase(item).name(),
                  .align = Align::Left,
                  .bold = true});

  RepairData data;
  data.haveCountText =
      ui::label(row, {.at = {-56, 14}, .fontSize = 18, .color = ui::teal, .align = Align::Left});
  data.needCountText = ui::label(row, {.at = {108, 14}, .fontSize = 18, .align = Align::Right});
  data.progress = ui::gauge(row, "Progress", {{-22, -16}, {262, 16}}, ui::mint);
  // The kind is bound into the handler, so one method serves all the rows.
  data.selectButton =
      ui::button(row, "Select" + name, {.at = actionAt, .size = {108, 72}, .text = tr("選ぶ", "Select")},
                 bind(screen, &Repair::SelectButton, kind))
          ->object();
  data.errorText =
      ui::label(row, {.at = actionAt, .text = tr("素材なし", "None"), .fontSize = 18, .color = ui::amber})
          ->object();
  data.doneMark = ui::image(row, "Done", "ui/hud_glyphs#check", {actionAt, {40, 40}}, ui::mint)->object();
  data.frameEffect = flashFrame(row, {{}, rowSize});
  // Comes last in the row, so that the popup lies over everything built before it.
  buildDelivery(row, screen, item, data);
  return data;
}

Object& buildSparkles(Object& bay) {
  Object& stage = ui::stage(bay, "RepairParticle", {0, 30});
  stage.add<Particles>(ParticleSettings{.picture = "effects/mote",
                                        .color = ui::mint,
                                        .rate = 50,
                                        .burst = 20,
                                        .duration = 1.2f,
                                        .looping = false,
                                        .life = {0.5f, 0.8f},
                                        .area = {5.4f, 2.4f},
                                        .velocityMin = {-0.3f, 0.5f},
                                        .velocityMax = {0.3f, 1.6f},
                                        .scale = {0.8f, 1.8f}});
  // Hidden until the screen shows it through `repairParticle`. As looping is off, a run ends by
  // itself.
  stage.setActive(false);
  return stage;
}

void buildShipBay(Object& panel, Repair& screen) {
  // One box for both pictures, so that ship and wreck line up while one fades into the other.
  constexpr ui::Box ship{{0, 44}, {372, 208}};
  Object& bay = ui::well(panel, "ShipBay", {{shipX, 0}, {400, 480}});
  ui::image(bay, "Dial", "ui/pedestal", {{0, 50}, {340, 340}});
  Object& wreck = ui::image(bay, "Wreck", "actors/ship_damaged", ship)->object();
  screen.shipObj = ui::image(bay, "Ship", "actors/ship", ship)->object();
  // Can only be set once the ship exists, while the wreck has to be made first to lie beneath it.
  wreck.add<FadeUnder>()->cover = screen.shipObj;
  screen.percentText = ui::label(bay, {.at = {0, -156}, .fontSize = 28, .bold = true});
  screen.percentGauge = ui::gauge(bay, "Percent", {{0, -198}, {340, 22}}, ui::pink);
  screen.repairParticle = buildSparkles(bay);
}

void buildNotices(Ref<Repair> screen) {
  Object& canvas = overlayCanvas("RepairNotices");
  screen->alert = ui::alertBox(canvas, "Alert", {"AlertClose", bind(screen, &Repair::AlertClose)});
  // An object of full screen size with a `Control` and no picture. It is made after the alert and
  // before the repair popup, and so lies between them.
  screen->touchBanImage = ui::node(canvas, "TouchBan", {{}, Screen::size});
  screen->touchBanImage->add<Control>();
  screen->touchBanImage->setActive(false);

  Object& done = ui::modalPanel(canvas, "RepairPopup", {620, 400});
  // The prize picture is a square of 112 by default; the ship needs a wide box instead.
  prizeImage(done, {0, 60}, "actors/ship", ui::mint)->object().size = {380, 212};
  ui::label(done, {.at = {0, -92},
                   .text = tr("宇宙船の修理が完了した！", "The ship is repaired!"),
                   .fontSize = 28,
                   .bold = true});
  ui::label(done, {.at = {0, -140},
                   .text = tr("あとは、飛び立つための力だけだ。", "All that it lacks now is power."),
                   .color = ui::teal});
  screen->repairPopup = done;
}

}  // namespace

void buildRepair(Object& panel) {
  Ref<Repair> screen = panel.add<Repair>();
  buildShipBay(panel, *screen);
  for (int i = 0; i < Repair::kindCount; ++i) {
    // The rows are added in the order of their kinds, so a kind's number is also its index in
    // `repairDatas`.
    screen->repairDatas.push_back(buildRow(panel, screen, static_cast<Repair::Kind>(i)));
  }
  buildNotices(screen);
}

}  // namespace VYR2
