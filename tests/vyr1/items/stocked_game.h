#pragma once

#include "support/vyr1_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/inventory.h"

namespace VYR1 {

struct Stock {
  ItemId id;
  int bag = 0, chest = 0;
};

// Episode 1 with a prepared bag and chest.
class StockedGame : public Vyr1Game {
 public:
  using Vyr1Game::Vyr1Game;

  // Leaves no material in the bag or the chest but these.
  static void stock(const std::vector<Stock>& stocks) {
    itemlist::load();
    for (itemdata& record : itemlist::item) {
      if (record.isMaterial()) record.Istock = record.Sstock = 0;
    }
    for (const Stock& stock : stocks) {
      itemlist::of(stock.id).Istock = stock.bag;
      itemlist::of(stock.id).Sstock = stock.chest;
    }
    itemlist::save();
  }

  // One piece each of as many kinds as the bag holds, and none of `absent`.
  static std::vector<Stock> twelveKindsWithout(ItemId absent) {
    std::vector<Stock> stocks;
    for (const ItemId id : enumValues<ItemId>()) {
      if (id != absent && id != ItemId::Body && stocks.size() < 12) stocks.push_back({id, 1});
    }
    return stocks;
  }

  // Bag and chest, as the save file has them.
  static std::pair<int, int> saved(ItemId id) {
    SaveData::ReloadSaveData();
    const itemdata record = SaveData::GetList<itemdata>(keyOf(KEY::itemlist)).at(size_t(id));
    return {record.Istock, record.Sstock};
  }

  void enterFacility(characterset::Mode mode) {
    characterset::mode = mode;
    loadScene(characterset::sceneName);
    wait(30);
  }

  void tapEach(std::initializer_list<const char*> names) {
    for (const char* name : names) tapWhenShown(name);
  }
};

}  // namespace VYR1
