/*
 * Shows one save slot, either as empty or with its buddy, region, time and next target. `refresh`
 * reads the snapshot anew at each call and tells the caller whether there was one, so a window can
 * call it again after a save.
 */
#include "vyr2/core/save_data_cell.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr2/core/buddy_look.h"
#include "vyr2/core/save_game_data.h"

namespace VYR2 {

namespace {

std::string regionLabel(AreaList area) {
  // Each by its last area, in the order of `AreaList`.
  static constexpr std::pair<AreaList, const char*> regions[] = {{AreaList::BaseCamp, "拠点"},
                                                                 {AreaList::NormalArea15, "ノーマル"},
                                                                 {AreaList::GreenArea7, "水・緑"},
                                                                 {AreaList::PoisonAArea8, "毒A"},
                                                                 {AreaList::PoisonBArea8, "毒B"},
                                                                 {AreaList::IceArea7, "氷河"},
                                                                 {AreaList::VolcanoArea9, "火山"},
                                                                 {AreaList::DesertArea11, "砂漠"},
                                                                 {AreaList::RuinArea3, "遺跡"},
                                                                 {AreaList::UnderGroundArea3, "地下遺跡"},
                                                                 {AreaList::MonsterVillage, "生命体の村"},
                                                                 {AreaList::UnderGroundBossArea, "地下遺跡"}};
  // Takes the first row whose last area is not before `area`: `NormalArea15` still matches its own
  // row, and the value after it falls to the next. The rows must therefore ascend, and the last
  // must cover the highest area, as the result is used without an end check. "地下遺跡" stands twice
  // because the village lies between its areas.
  const auto region = std::ranges::find_if(regions, [&](const auto& row) { return area <= row.first; });
  return std::string("エリア：") + region->second;
}

}  // namespace

bool SaveDataCell::refresh() const {
  // Kinds after `Data2` are shown as empty without a lookup.
  const bool offered = dataKind <= SaveDataManager::DataKind::Data2;
  const auto snapshot = offered ? SaveDataManager::snapshotIn(dataKind) : std::nullopt;
  noData->setActive(!snapshot);
  data->setActive(snapshot.has_value());
  // The old texts stay in place for an empty slot, unseen because `data` is off.
  if (!snapshot) return false;
  buddy->picture = buddyPortrait(snapshot->followBuddy);
  buddy->object().setActive(snapshot->followBuddy != Buddy::None);
  areaText->text = regionLabel(snapshot->saveGameStatus_area);
  timeText->text = snapshot->saveTime;
  nextText->text = "NEXT→ [" + snapshot->nextEventTarget + "]";
  return true;
}

}  // namespace VYR2
