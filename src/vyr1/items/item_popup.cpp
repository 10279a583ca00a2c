/*
 * Runs the small popup of a menu cell, from preparing its buttons to carrying out the choice. A
 * cell calls mainnoset() or othernoset() and then showBeside(); the popup remembers the item's id,
 * and tukau() or suteru() looks the record up again when pressed. Both hide the popup first and
 * then act at once or open a further popup.
 */
#include "vyr1/items/item_popup.h"

#include "common/language.h"
#include "common/result_popup.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_drone.h"
#include "vyr1/items/item_effects.h"
#include "vyr1/items/item_questions.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr Vec3 offsetFromCell = Vec3{2, -1} * pixelsPerUnit;

Rect boxOf(const Object& object) { return object.toWorld()(object.rect()); }

// The right edge of the cells of a grid: its own node has no size.
float cellsRight(const Object& cell) {
  // Starts from the cell itself, so a cell without a parent still gives an edge.
  float right = boxOf(cell).max().x;
  if (const Object* grid = cell.parent())
    for (const Object* other : grid->children()) right = std::max(right, boxOf(*other).max().x);
  return right;
}

}  // namespace

void itenlistpop::update() {
  if (Input::released()) object().setActive(false);
}

void itemlistpopbtn::mainnoset(int n) { prepare(Inventory::Invent.at(n)); }
void itemlistpopbtn::othernoset(int n) { prepare(Inventory::other.at(n)); }

void itemlistpopbtn::prepare(const itemdata& record) {
  chosenId = record.id;
  tukaubtn->title->text = record.cate == ItemCategory::Weapon ? tr("装備", "Equip") : tr("つかう", "Use");
  // An effect code of 0 is None in either category, so there is nothing to use and the button
  // goes.
  tukaubtn->object().setActive(record.kouka != 0);
  suterubtn->setActive(record.isMaterial());
}

// To the right of the cell, or to its left where the right would reach past the cells, over the item's
// details and the life bars.
void itemlistpopbtn::showBeside(const Object& cell) {
  // Shown afresh, it does not take the release that opened it for one that closes it.
  replay(object());
  // The layout is arranged before the box is measured, because prepare() may just have shown or
  // hidden a button.
  object().get<Layout>()->arrange();
  object().setPosition(cell.position() + offsetFromCell);
  // Just x is mirrored: two units right and one down becomes two units left and one down.
  if (boxOf(object()).max().x > cellsRight(cell))
    object().setPosition(cell.position() + Vec3{-offsetFromCell.x, offsetFromCell.y});
}

bool itemlistpopbtn::isAsking() const { return suterupop->object().active() || selectpop->object().active(); }

const itemdata* itemlistpopbtn::chosen() const {
  return itemlist::held(chosenId) ? &itemlist::of(chosenId) : nullptr;
}

void itemlistpopbtn::tukau() {
  const SaveData::Together oneSave;
  const itemdata* record = chosen();
  // Hidden before the checks, so that the popup goes even if the item has run out or the player is
  // dying.
  object().setActive(false);
  if (!record || move::movemode == MoveMode::Dying) return;
  setSE::SE(setSE::Open);
  if (record->isMaterial()) return useMaterial(*record);
  useTool(*record);
}

void itemlistpopbtn::useMaterial(const itemdata& record) const {
  if (record.isBatteryPack()) {
    // With the buggy in question the pack has two possible takers, so the player is asked;
    // otherwise it goes straight to the suit.
    if (playerRides() || buggy::batteryuseflag) return selectpop->setDesc(record);
    chargeSuit(record.id, alertWindow);
  } else if (record.materialEffect() == MaterialEffect::Food) {
    eat(record.id, alertWindow);
  } else if (record.materialEffect() != MaterialEffect::None) {
    // Packs and food are handled above and None is excluded, so just the two drinks arrive here.
    drink(record.id);
  }
}

void itemlistpopbtn::useTool(const itemdata& record) const {
  switch (record.toolEffect()) {
    case ToolEffect::DennisRecord:
    case ToolEffect::KirRecord:
      return openCrewRecord(record.toolEffect());
    case ToolEffect::Gun:
      return weaponbtn::weapon1();
    case ToolEffect::Knife:
      return weaponbtn::weapon2();
    case ToolEffect::Stone:
      return weaponbtn::weapon3();
    case ToolEffect::Drone:
      dronepop->Initialize();
      return dronepop->object().setActive(true);
    case ToolEffect::Terminal:
      return openOwnTerminal();
    case ToolEffect::None:
    case ToolEffect::Radar:
      return;
  }
}

void itemlistpopbtn::suteru() {
  const itemdata* record = chosen();
  object().setActive(false);
  if (!record) return;
  setSE::SE(setSE::Open);
  // Only a stack asks how many should go. A single piece is discarded at once.
  if (record->Istock > 1) return suterupop->suteruset(*record);
  Inventory::itemupdate(record->id, Inventory::Change::Remove);
}

}  // namespace VYR1
