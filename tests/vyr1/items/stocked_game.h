#pragma once

#include <numeric>

#include "support/game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/inventory.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {

struct Stock {
  ItemId id;
  int bag = 0, chest = 0;
};

// Episode 1 in English, with the story told and the tutorials seen, so that nothing interrupts.
class StockedGame : public Game {
 public:
  explicit StockedGame(HarnessOptions options = {.english = true}) : Game(std::move(options)) {
    for (const STORYKEY key : enumValues<STORYKEY>()) SaveData::SetBool(StoryKeyHelper::getKey(key), true);
    std::vector<int> tutorialPages(13);
    std::iota(tutorialPages.begin(), tutorialPages.end(), 0);
    SaveData::SetList(keyOf(KEY::tutorialVisible), tutorialPages);
  }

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

  void standIn(const std::string& scene, float x) {
    const Area& area = *findArea(scene);
    storeArrival(area.destinationAt(area.standingAt(x), Facing::Right));
    SaveData::Save();
    loadScene(scene);
    wait(30);
    ASSERT_TRUE(waitFor(playerInControl, 120));
  }

  void walkTo(float x) {
    tap(onScreen({x, -3.5f}));
    ASSERT_TRUE(waitFor([x] { return std::abs(move::instance->object().x() - x) < 0.15f; }, 300));
  }

  void enterFacility(characterset::Mode mode) {
    characterset::mode = mode;
    loadScene(characterset::sceneName);
    wait(30);
  }

  void tapEach(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ASSERT_TRUE(waitFor([&] { return control(name).has_value(); }, 60)) << name;
      tap(name);
    }
  }
};

}  // namespace VYR1
