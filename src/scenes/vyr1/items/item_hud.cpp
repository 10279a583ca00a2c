#include "scenes/vyr1/items/item_hud.h"

#include "scenes/kit/ui.h"
#include "scenes/vyr1/items/field_items.h"
#include "scenes/vyr1/items/menu_window.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/items/weapon_tab.h"

namespace VYR1 {
namespace {

constexpr float screenEdge = 569;

itemlog::Slot buildLogSlot(Object& log, int index) {
  // In a row along the foot of the screen, the first at the right: higher up, the goal's banner, the ship's
  // buttons, the side roads' arrows and the buttons over the player stand wherever the camera is.
  // Each slides into its place within a window of its own size, so that one coming in passes over none
  // of its neighbours, nor past the screen's edge.
  constexpr Vec2 size{220, 36};
  const Vec2 at{screenEdge - size.x / 2 - 8 - (size.x + 4) * index, -301};
  Object& window = ui::node(log, "logwindow" + std::to_string(index), {at, size});
  window.add<Clip>();
  Object& base =
      ui::image(window, "logbase" + std::to_string(index), "ui/log_slot", {{itemlog::reach, 0}, size})
          ->object();
  base.setActive(false);
  constexpr float textZoom = 4 / 3.f;  // the log's font sizes are too small for this screen
  const Ref<Label> text = ui::label(
      base, {.at = {20, 0}, .size = Vec2{size.x - 48, size.y - 8} / textZoom, .align = Align::Left});
  text->object().localScale = {textZoom, textZoom};
  return {.logbase = base,
          .logtext = text,
          .logimage = ui::node(base, "Image", {{24 - size.x / 2, 0}, {30, 30}}).add<Image>()};
}

void buildLog(Object& hud) {
  const Ref<itemlog> log = ui::node(hud, "itemlog").add<itemlog>();
  log->refusalIcon = "ui/hud_glyphs#alert";
  log->c1 = ui::amber;
  for (int i = 0; i < 5; ++i) log->slots.push_back(buildLogSlot(log->object(), i));
}

void buildRadar(Object& hud) {
  const Ref<itemRadar> radar = ui::node(hud, "itemRadarM", {{359, 158}, {}}).add<itemRadar>();
  radar->display = ui::image(radar->object(), "Scope", "ui/radar_scope")->object();
  radar->obj = {ui::node(*radar->display, "Drop0", {{2, 0}, {42, 42}}).add<Image>(),
                ui::node(*radar->display, "Drop1", {{60, 0}, {42, 42}}).add<Image>()};
  radar->display->setActive(false);
}

constexpr float weaponWidth = 42;

// In a row beside the handle, at its height: hanging lower they lay over the ship's and the buggy's buttons.
Object& buildWeaponButton(Object& window, int number, ItemId id, Action onClick) {
  const ui::Box box{{(weaponWidth + 2) * (number - 2) + 1, 0}, {weaponWidth, 76}};
  ui::image(window, "btn_weapon_none" + std::to_string(number), "ui/slot_empty", box);
  Object& button =
      ui::button(window, "weapon" + std::to_string(number), {.at = box.at, .size = box.size}, onClick)
          ->object();
  ui::image(button, "Icon", itemlist::icon(id), {{}, {weaponWidth - 4, weaponWidth - 4}});
  return button;
}

// Gives the label that counts the stones.
Ref<Label> buildWeaponTab(Object& hud) {
  // Just below the meters and above the side roads' arrows: lower down, the buggy's buttons reach the edge.
  const Ref<weapontab> tab = ui::node(hud, "weapontab", {{-screenEdge, 159}, {}}).add<weapontab>();
  const Ref<Button> handle = ui::button(tab->object(), "tab", {.at = {32, 0}, .size = {88, 76}});
  handle->onDown = bind(tab, &weapontab::pressed);
  handle->onUp = bind(tab, &weapontab::released);
  ui::image(handle->object(), "Grip", "ui/hud_glyphs#right", {{29, 0}, {14, 14}}, ui::teal);

  Object& window = ui::panel(tab->object(), "battleUI_weponWindow",
                             {{-weapontab::reach / 2 - 6, 0}, {weapontab::reach + 12, 76}});
  const Ref<weaponbtn> weapons = window.add<weaponbtn>();
  weapons->armed = ui::node(handle->object(), "Armed", {{-3, 0}, {52, 52}}).add<Image>();
  weapons->bb1 = buildWeaponButton(window, 1, ItemId::Gun, weaponbtn::weapon1);
  weapons->bb2 = buildWeaponButton(window, 2, ItemId::Knife, weaponbtn::weapon2);
  weapons->bb3 = buildWeaponButton(window, 3, ItemId::Stone, weaponbtn::weapon3);
  return ui::label(*weapons->bb3, {.at = {14, -26},
                                   .text = "0",
                                   .align = Align::Right,
                                   .bold = true,
                                   .shadow = true,
                                   .name = "stonetext"});
}

}  // namespace

Object& buildItemHud(Ref<move> player, Ref<cameramove> camera) {
  publishPickUps();
  Object& status = Scene::create("mainstatus");
  status.add<itemlist>();
  status.add<mainstatus>();
  const Ref<Inventory> bag = status.add<Inventory>();

  Object& hud = ui::canvas("battleUI", ui::depth::hud);
  buildLog(hud);
  buildRadar(hud);
  bag->stonetext = buildWeaponTab(hud);
  return buildMenuWindow(hud, bag, player, camera);
}

}  // namespace VYR1
