/*
 * Turns the carried camp item into a camp in the field with a pin on the map, and back again.
 * `GameManager::simpleBaseCamps` holds one row for each placed camp, and a camp finds its row by
 * its index, so both directions renumber the list after changing it. While a camp is carried, its
 * charge and send time wait in `GameManager`, where `pitchCamp` picks them up. `placeCamp` does
 * not ask `objectionToCamp` itself; its caller has to.
 */
#include "vyr2/items/camp_placement.h"

#include "common/save_data.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

bool takesCamps(AreaList area) {
  return area != AreaList::BaseCamp && area != AreaList::MonsterVillage &&
         kindOf(area) != AreaKind::UnderGround;
}

// Gathers what the row must remember of the place. `baseCamp` and `pin` stay unset here, as
// `addCampAtPlayer` fills them in. The area needs a setting, since the result of `settingOf` is
// dereferenced unchecked.
SimpleBaseCampData siteOfPlayer() {
  const AreaSetting& setting = *GameManager::common_areaController->settingOf(GameManager::area);
  const MapManager& map = *GameManager::mapManager;
  const Vec2 feet = GameManager::targetPlayer->object().position().xy();
  return {.area = GameManager::area,
          .areaTemperature = setting.areaTemperature,
          .position = feet + Vec2{0, SimpleBaseCampController::height},
          .pinPosition = {static_cast<float>(map.mapX), static_cast<float>(map.mapY)},
          .frontPositionX = setting.front->localPosition.x,
          .backPositionX = setting.back->localPosition.x};
}

Object& pitchCamp(const SimpleBaseCampData& site) {
  const Template& model = GameManager::common_areaController->simpleBaseCampObject;
  Object& object = model.instantiate(site.position);
  object.name = model.name + std::to_string(GameManager::simpleBaseCamps.size() + 1);
  SimpleBaseCampController& camp = *object.get<SimpleBaseCampController>();
  const float carried = GameManager::haveSimpleBaseCampBattery;
  // A negative carried charge stands for a full battery; 0 is a real charge and stays 0.
  camp.battery = carried < 0 ? Default::maxSimpleBaseCampBattery : carried;
  camp.sendAcceptTime = GameManager::haveSimpleBaseCampSendAcceptTime;
  camp.areaTemperature = site.areaTemperature;
  return object;
}

Object& pinCamp() {
  const MapManager& map = *GameManager::mapManager;
  Object& pin = map.simpleBaseCampPin.instantiate(MapManager::SetMapPinPosition(map.mapX, map.mapY));
  pin.name = map.simpleBaseCampPin.name;
  return pin;
}

// The change of the camp item that follows saves the file, so that a camp is never in both places.
void renumberAndStore() {
  // Camp and pin get the same number, the row's place in the list counted from `firstIndex`.
  // `loadCamp` relies on this to find the row again.
  int index = SimpleBaseCampData::firstIndex;
  for (const SimpleBaseCampData& row : GameManager::simpleBaseCamps) {
    row.baseCamp->get<SimpleBaseCampController>()->controllIndex = index;
    row.pin->get<MapPin>()->index = index++;
  }
  SaveData::SetList(SaveKey::setSimpleBaseCampList, GameManager::simpleBaseCamps);
}

}  // namespace

bool buggyIsAtHand() { return GameManager::buggyContactFlag || GameManager::playerIsRiding(); }

std::string objectionToCamp() {
  // The first reason that applies is the one shown, so the order of these checks is their
  // priority.
  if (playerIsHeld()) return "現在設置できません";
  if (!takesCamps(GameManager::area)) return "このエリアには設置できません";
  if (GameManager::nextAreaContactFlag) return "分かれ道付近には設置できません";
  if (GameManager::contactSimpleBaseCamp) return "他の簡易拠点の付近には設置できません";
  return {};
}

void addCampAtPlayer() {
  SimpleBaseCampData row = siteOfPlayer();
  row.baseCamp = pitchCamp(row);
  row.pin = pinCamp();
  // The row is copied into the list, so its camp and pin must be set before this, and the
  // renumbering must come after it.
  GameManager::simpleBaseCamps.push_back(row);
  renumberAndStore();
}

void placeCamp() {
  addCampAtPlayer();
  ItemManager::UseToolItem(ItemList::SmallBaseCamp, 1);
  GameManager::sbcOnBuggy = false;
}

void loadCamp(SimpleBaseCampController& camp) {
  // The inverse of `renumberAndStore`: an index of `firstIndex` + 2 leads to the third row. An
  // outdated index would remove another camp's row.
  const auto row =
      GameManager::simpleBaseCamps.begin() + (camp.controllIndex - SimpleBaseCampData::firstIndex);
  // The pin goes first, because erasing the row invalidates the iterator that leads to it.
  row->pin->destroy();
  GameManager::simpleBaseCamps.erase(row);
  renumberAndStore();
  ItemManager::AddToolItem(ItemList::SmallBaseCamp, 1);
  GameManager::sbcOnBuggy = true;
  // Kept for the next `pitchCamp`, so that loading and placing a camp again does not refill it.
  GameManager::haveSimpleBaseCampBattery = camp.battery;
  GameManager::haveSimpleBaseCampSendAcceptTime = camp.sendAcceptTime;
  camp.object().destroy();
}

}  // namespace VYR2
