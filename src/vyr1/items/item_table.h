#pragma once

#include <string>
#include <vector>

#include "common/language.h"
#include "platform/io/json.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace VYR1 {

// The numbers of all four enums are part of the save format.
NAMED_ENUM(ItemId, BatteryPackL, BatteryPackM, BatteryPackS, EnergyStoneL, EnergyStoneM, EnergyStoneS,
           StarLeaf, Ore, SpaceFood, Fiber, Body, BlueJelly, RedJelly, BlueDrink, RedDrink, Gun, Knife, Stone,
           Radar, DennisRecord, KirRecord, Pickaxe, Drone, Terminal);
// Only materials, consumables among them, weigh anything, take a bag cell or go to the chest.
NAMED_ENUM(ItemCategory, Material, Weapon, Tool);
NAMED_ENUM(MaterialEffect, None, PackL, PackM, PackS, Food, BlueDrink, RedDrink);
NAMED_ENUM(ToolEffect, None, DennisRecord, KirRecord, Gun, Knife, Stone, Drone, Terminal, Radar);

struct itemdata {
  std::string name;
  ItemId id = ItemId::BatteryPackL;
  int weight = 0;
  ItemCategory cate = ItemCategory::Material;
  int kouka = 0;  // a MaterialEffect or a ToolEffect, by category
  std::string exp;
  int Istock = 0;  // in the bag
  int Sstock = 0;  // in the chest
  std::string gazou;
  JSON_FIELDS(name, id, weight, cate, kouka, exp, Istock, Sstock, gazou);

  bool isMaterial() const { return cate == ItemCategory::Material; }
  MaterialEffect materialEffect() const { return MaterialEffect(isMaterial() ? kouka : 0); }
  ToolEffect toolEffect() const { return ToolEffect(isMaterial() ? 0 : kouka); }
  bool isBatteryPack() const;

  int have() const { return Istock + Sstock; }
  // Takes from the bag first and the rest from the chest.
  void spend(int count);
};

// The table of all items with their counts. As a component it loads the table as its scene starts.
class itemlist : public Component {
 public:
  // Indexed by id.
  static inline std::vector<itemdata> item;

  // Loads the table first if no scene has done so yet.
  static itemdata& of(ItemId id);
  static bool held(ItemId id) { return of(id).Istock > 0; }
  static Picture icon(ItemId id);
  static Text nameOf(ItemId id);

  // The bag's limits, measured on the table or on a working copy of it.
  static int bagWeight(const std::vector<itemdata>& table = item);
  static int bagKinds(const std::vector<itemdata>& table = item);
  // Whether the bag has a cell for the material: its own, or a free one.
  static bool bagHasCellFor(const itemdata& record, const std::vector<itemdata>& table = item);
  // How many more pieces of the material the weight limit allows.
  static int piecesThatFit(const itemdata& record, const std::vector<itemdata>& table = item);

  // Builds the table afresh, with the saved counts or else those of a new game, and saves it.
  static void load();
  static void setLanguage();
  static void save();

  itemlist() { order = -10; }
  void start() override { load(); }
};

}  // namespace VYR1
