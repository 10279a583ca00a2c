/*
 * Reads the item table from the content file and builds the rows of a new game from it. The table
 * is made once, at the first call of `itemDataBaseList`, and later calls share it. It holds both
 * languages, and `name` and `description` choose between them at each call, so a change of
 * language needs no reload.
 */
#include "vyr2/items/item_data.h"

#include "common/language.h"
#include "platform/io/content.h"

namespace VYR2 {
namespace {

Content entryOf(ItemList kind) { return Content::load("content/vyr2/items.yaml")[enumName(kind)]; }

ItemDataBase readItem(ItemList kind) {
  const Content entry = entryOf(kind);
  // Lists the keys that an entry may have, so a new one must be added here as well. `start` is
  // among them although `startingRow` is its reader.
  entry.allowKeys({"name", "icon", "category", "weight", "usable", "restores", "start", "description"});
  const Text name = entry["name"].as<Text>(), description = entry["description"].as<Text>();
  // `usable` is a yes or no that becomes 1 or 0 in `effectID`. Entries without `usable` or
  // `restores` get 0 for them.
  return {.itemList = kind,
          .itemName = name.ja,
          .itemName_en = name.en,
          .weight = entry["weight"].as<int>(),
          .itemCategory = entry["category"].as<ItemCategory>(),
          .effectID = entry.get("usable", false),
          .itemDesc = description.ja,
          .itemDesc_en = description.en,
          .itemSprite = entry["icon"].as<std::string>(),
          .restores = entry.get("restores", 0)};
}

ItemData startingRow(ItemList kind) {
  const Content entry = entryOf(kind);
  // A kind without `start` still gets a row, with 0 in the bag and 0 in the chest.
  if (!entry.has("start")) return {kind};
  const Content start = entry["start"];
  start.allowKeys({"bag", "chest"});
  return {kind, start.get("bag", 0), start.get("chest", 0)};
}

}  // namespace

std::string ItemDataBase::name() const { return tr(itemName, itemName_en); }
std::string ItemDataBase::description() const { return tr(itemDesc, itemDesc_en); }

const std::vector<ItemDataBase>& itemDataBaseList() {
  static const std::vector<ItemDataBase> table = [] {
    std::vector<ItemDataBase> all;
    for (ItemList kind : enumValues<ItemList>()) {
      // Leaves out `RepairSpaceShip` and the `None` outcomes, which are enum values without being
      // kinds of item.
      if (isItemKind(kind)) all.push_back(readItem(kind));
    }
    return all;
  }();
  return table;
}

std::vector<ItemData> startingItems() {
  std::vector<ItemData> rows;
  for (const ItemDataBase& item : itemDataBaseList()) rows.push_back(startingRow(item.itemList));
  return rows;
}

}  // namespace VYR2
