#include "vyr1/story/ending.h"

#include <algorithm>

#include "common/save_data.h"
#include "vyr1/items/item_table.h"
#include "vyr1/save_wipe.h"
#include "vyr1/story/saved_numbers.h"

namespace VYR1 {
namespace {

// The gun and the radar are not to be found a second time; everything else is back in its place.
void keepLastingFinds() {
  const std::string key = KeyHelper::getKey(KEY::getlist);
  const std::vector<std::string> taken = SaveData::GetList<std::string>(key);
  std::vector<std::string> kept;
  const auto keep = [&](std::string_view name) {
    const auto entry =
        std::ranges::find_if(taken, [&](const std::string& find) { return find.find(name) != find.npos; });
    if (entry != taken.end()) kept.push_back(*entry);
  };
  if (itemlist::held(ItemId::Gun)) keep("gun");
  keep("itemRadar");
  SaveData::SetList(key, kept);
}

void packAwayItems() {
  for (itemdata& record : itemlist::item) {
    if (record.isMaterial()) record.Sstock += std::exchange(record.Istock, 0);
  }
  itemlist::of(ItemId::Body).Sstock = 0;
  itemlist::of(ItemId::DennisRecord).Istock = 0;
  itemlist::of(ItemId::KirRecord).Istock = 0;
  itemlist::save();
}

}  // namespace

void saveEndingReached(Ending ending) {
  SaveData::SetInt(KeyHelper::getKey(KEY::endingKind), static_cast<int>(ending));
  SaveData::SetString(KeyHelper::getKey(KEY::initScene), endingScene);
  SaveData::Save();
}

void carryOver(Ending reached) {
  const SaveData::Together oneSave;
  // After a relaunch no scene has loaded the table yet.
  itemlist::load();
  keepLastingFinds();
  packAwayItems();
  reachedEndings.add(static_cast<int>(reached));
  forgetRun();
  KeyHelper::keyInitializeToContinue();
}

}  // namespace VYR1
