/*
 * Builds the item table from the content file, lays the saved counts over it and answers questions
 * about the bag's room. Names and descriptions are filled in last, by setLanguage(), which also
 * saves. Other code reaches the records through of(), which loads the table on first use.
 */
#include "vyr1/items/item_table.h"

#include <algorithm>

#include "common/save_data.h"
#include "common/save_keys.h"
#include "platform/io/content.h"
#include "vyr1/items/main_status.h"

namespace VYR1 {
namespace {

// Far beyond play; it keeps the sums over a tampered save from overflowing.
constexpr int largestCount = 999'999;

// The enum's name is the row's key, so renaming an item means renaming its row.
Content rowOf(ItemId id) { return Content::load("content/vyr1/items.yaml")[enumName(id)]; }

int effectCode(const Content& row, ItemCategory category) {
  if (category == ItemCategory::Material) return int(row.get("effect", MaterialEffect::None));
  return int(row.get("effect", ToolEffect::None));
}

itemdata newRecord(ItemId id) {
  const Content row = rowOf(id);
  row.allowKeys({"name", "about", "category", "weight", "effect", "gazou", "icon", "bag", "chest"});
  const auto category = row["category"].as<ItemCategory>();
  const int weight = row.get("weight", 0);
  // piecesThatFit() divides by the weight, so a material must not have 0.
  if (category == ItemCategory::Material && weight < 1) row.fail("a material needs a weight");
  return {.id = id,
          .weight = weight,
          .cate = category,
          .kouka = effectCode(row, category),
          .Istock = row.get("bag", 0),
          .Sstock = row.get("chest", 0),
          .gazou = row["gazou"].as<std::string>()};
}

bool inBag(const itemdata& record) { return record.isMaterial() && record.Istock > 0; }

// What a load takes from a saved row. The id stays a plain number, so that a row whose id is no item can be
// told from the first item's.
struct SavedCounts {
  int id = -1;
  int Istock = 0;
  int Sstock = 0;
  JSON_FIELDS(id, Istock, Sstock);
};

}  // namespace

bool itemdata::isBatteryPack() const {
  // Relies on PackL, PackM and PackS standing next to each other in the enum.
  return materialEffect() >= MaterialEffect::PackL && materialEffect() <= MaterialEffect::PackS;
}

// With 3 in the bag and 4 in the chest, spending 5 leaves 0 and 2. The count must not exceed
// have(), or the chest goes below zero.
void itemdata::spend(int count) {
  const int fromBag = std::min(count, Istock);
  Istock -= fromBag;
  Sstock -= count - fromBag;
}

itemdata& itemlist::of(ItemId id) {
  if (item.empty()) load();
  // Works because load() adds the records in the order of the enum, without gaps.
  return item.at(static_cast<size_t>(id));
}

Picture itemlist::icon(ItemId id) { return rowOf(id)["icon"].as<std::string>(); }

Text itemlist::nameOf(ItemId id) { return rowOf(id)["name"].as<Text>(); }

int itemlist::bagWeight(const std::vector<itemdata>& table) {
  int weight = 0;
  for (const itemdata& record : table) {
    if (inBag(record)) weight += record.weight * record.Istock;
  }
  return weight;
}

int itemlist::bagKinds(const std::vector<itemdata>& table) {
  return static_cast<int>(std::ranges::count_if(table, inBag));
}

bool itemlist::bagHasCellFor(const itemdata& record, const std::vector<itemdata>& table) {
  // A material that already lies in the bag adds no kind, so it fits even when every cell is
  // taken.
  return record.Istock > 0 || bagKinds(table) < mainstatus::MAXInventory;
}

int itemlist::piecesThatFit(const itemdata& record, const std::vector<itemdata>& table) {
  // At 50 of 60, a material of weight 3 gets 10 / 3 = 3 more pieces. An overweight bag gives 0.
  // Only for materials, whose weight is at least 1.
  return std::max(mainstatus::MAXWeight - bagWeight(table), 0) / record.weight;
}

void itemlist::load() {
  item.clear();
  // Every item gets its new-game record first, so an item that the save lacks keeps those counts.
  // The full table also keeps of() below from calling load() again.
  for (const ItemId id : enumValues<ItemId>()) item.push_back(newRecord(id));
  for (const SavedCounts& saved : SaveData::GetList<SavedCounts>(KeyHelper::getKey(KEY::itemlist))) {
    const auto id = static_cast<ItemId>(saved.id);
    if (!isValidEnum(id)) continue;  // damaged
    of(id).Istock = std::clamp(saved.Istock, 0, largestCount);
    of(id).Sstock = std::clamp(saved.Sstock, 0, largestCount);
  }
  setLanguage();
}

void itemlist::setLanguage() {
  for (itemdata& record : item) {
    record.name = nameOf(record.id).get();
    record.exp = rowOf(record.id)["about"].as<Text>().get();
  }
  save();
}

void itemlist::save() {
  SaveData::SetList(KeyHelper::getKey(KEY::itemlist), item);
  SaveData::Save();
}

}  // namespace VYR1
