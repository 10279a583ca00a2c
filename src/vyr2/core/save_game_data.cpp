/*
 * Builds a snapshot of the running game and writes one back as live keys. `capture` gathers from
 * three sources: `GameManager`'s static state, values already in the store, and the camera and
 * actors of the scene, so it needs the main scene loaded. In the other direction `writeLiveKeys`
 * touches only the store and leaves `GameManager` as it is. Records that share one key, such as
 * the player's status, are spread over flat fields here and regrouped on writing.
 */
#include "vyr2/core/save_game_data.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/save_data.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/settled_player.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/story/next_event_target.h"

namespace VYR2 {

namespace {

using G = GameManager;

// Calls `visit(key, field)` for each story flag of a snapshot.
template <class Snapshot, class Visitor>
void forEachStoryFlag(Snapshot& data, Visitor visit) {
  // The prefix tells the story flags from the other bools: `saveKey_DEAD_ANIK` is visited with the
  // key `DEAD_ANIK`, while `repairSpaceShipFlag` is passed over. Renaming such a field therefore
  // renames its live key too.
  static constexpr std::string_view prefix = "saveKey_";
  forEachJsonField(data, [&]<class Field>(std::string_view name, Field& field) {
    // Over a const snapshot `Field` is `const bool`, so without `remove_const_t` the writing pass
    // would match no flag.
    if constexpr (std::is_same_v<std::remove_const_t<Field>, bool>) {
      if (name.starts_with(prefix)) visit(name.substr(prefix.size()), field);
    }
  });
}

// Life, battery and the drink timers are taken from `GameManager` because their live keys are only
// as fresh as the last autosave.
void captureSuit(SaveGameData& data) {
  data.lifeLevel = G::lifeLevel;
  data.life = G::life;
  data.batteryLevel = G::batteryLevel;
  data.battery = G::battery;
  data.knifeLevel = G::knifeLevel;
  data.weaponMode = G::weaponMode;
  data.followBuddy = G::followBuddy;
  data.drinkData_hotDrinkingFlag = G::hotDrinkingFlag;
  data.drinkData_coldDrinkingFlag = G::coldDrinkingFlag;
  data.drinkData_hotDrinkingTime = G::hotDrinkingTime;
  data.drinkData_coldDrinkingTime = G::coldDrinkingTime;
}

void captureBelongings(SaveGameData& data) {
  data.items = G::items;
  data.haveItemList = G::haveItemList;
  data.stockItemList = G::stockItemList;
  data.buggyLevel = G::buggyLevel;
  data.buggyBattery = G::buggyBattery;
}

void captureCamps(SaveGameData& data) {
  // The rows are taken by reference because a camp's running battery and timer live in its
  // controller. They are brought back into `GameManager`'s list first, so that the copy made after
  // the loop holds current values. Each row must have a `baseCamp` object that carries that
  // controller.
  for (SimpleBaseCampData& row : G::simpleBaseCamps) {
    const Ref<SimpleBaseCampController> camp = row.baseCamp->get<SimpleBaseCampController>();
    row.battery = camp->battery;
    row.sendAcceptTime = camp->sendAcceptTime;
  }
  data.simpleBaseCamps = G::simpleBaseCamps;
  data.haveSimpleBaseCampBattery = G::haveSimpleBaseCampBattery;
  data.haveSimpleBaseCampSendAcceptTime = G::haveSimpleBaseCampSendAcceptTime;
}

// The repair counts, the clear and reward lists and the story flags are read from the store, where
// their owners write each change; the rest comes from `GameManager`.
void captureProgress(SaveGameData& data) {
  data.continueCount = G::continueCount;
  data.spaceShipRepairData = SaveData::GetClass<SpaceShipRepairData>(SaveKey::repairSpaceShipItemData);
  data.repairSpaceShipFlag = G::repairSpaceShipFlag;
  data.goal_killEnemyCount = G::goal_killEnemyCount;
  data.goal_createItemList = G::goal_createItemList;
  data.goal_collectStoneCount = G::goal_collectStoneCount;
  data.clearList = SaveData::GetList<int>(SaveKey::goalClearList);
  data.rewardGetList = SaveData::GetList<int>(SaveKey::rewardGetList);
  forEachStoryFlag(data, [](std::string_view key, bool& flag) { flag = SaveData::GetBool(key); });
}

void captureMapAndView(SaveGameData& data) {
  data.mapPointDatas = SaveData::GetList<MapPointData>(SaveKey::initMap);
  data.mapPins = G::mapPins;
  data.mapX = SaveData::GetInt(SaveKey::nowMapPositionX);
  data.mapY = SaveData::GetInt(SaveKey::nowMapPositionY);
  const Object& camera = Camera::main()->object();
  const auto& layers = camera.get<Parallaxing>()->backgrounds;
  data.saveGameStatus_cameraPosition = camera.get<CameraShake>()->restingPosition();
  // The order of `backgrounds` matters: entry 0 is saved as the front layer and entry 1 as the
  // back one, so the list must hold at least two.
  data.saveGameStatus_frontPosition = layers[0]->localPosition;
  data.saveGameStatus_backPosition = layers[1]->localPosition;
  data.saveGameStatus_area = G::area;
}

void captureActors(SaveGameData& data) {
  const PlayerController& player = *G::targetPlayer;
  const BuggyController& buggy = *G::targetBuggy;
  // The height is `initPositionY` and not the player's current y, so a passing change of height is
  // not saved.
  SavePlayerStatus him{
      player.playerState, {player.object().x(), player.initPositionY, 0}, player.playerDirection};
  // The pin object is left null, as a snapshot keeps only the pin's map cell. That cell comes from
  // `GameManager`'s record, while place and direction come from the buggy itself.
  SaveBuggyStatus it{buggy.object().position(), buggy.buggyDirection, G::saveBuggyStatus.pinPosition, nullptr,
                     BuggyController::area()};
  // Has to run between building the two records and storing them: whatever it settles in them
  // reaches the snapshot only through `setPlaces`.
  settleThePlayer(him, it, G::area, G::playerIsRiding());
  data.setPlaces(him, it);
  // The octopus part has to stay last, since without an octopus the function ends here. Her fields
  // then keep 0, false and 0, and `BigOctopusData` takes a life of 0 as defeated.
  if (!G::octpus) return;
  data.bigOctopusLife = G::octpus->get<EnemyController>()->life;
  data.bigOctopusEmergenceFlag = G::octpusBig_EmergenceFlag;
  data.bigOctopusCount = G::octpusBig_EmergenceCount;
}

void captureCaptions(SaveGameData& data) {
  const auto [year, month, day, hour, minute, second] = DateTime::now();
  // `{}` adds no padding, so 9:07:02 ends the text as `9:7:2`. Saves can't be put in order of time
  // by comparing these texts.
  data.saveTime = fmt::format("{}/{}/{} {}:{}:{}", year, month, day, hour, minute, second);
  data.playTime = shortestText(G::playTime);
  data.nextEventTarget = NextEventTarget::NextTarget();
}

void writeProgress(const SaveGameData& data) {
  SaveData::SetInt(SaveKey::continueCount, data.continueCount);
  SaveData::SetClass(SaveKey::repairSpaceShipItemData, data.spaceShipRepairData);
  SaveData::SetBool(SaveKey::repairSpaceShipFlag, data.repairSpaceShipFlag);
  SaveData::SetInt(GoalKey::killEnemyCount, data.goal_killEnemyCount);
  SaveData::SetList(GoalKey::allItemProceccing, data.goal_createItemList);
  SaveData::SetInt(GoalKey::collectStone, data.goal_collectStoneCount);
  SaveData::SetList(SaveKey::goalClearList, data.clearList);
  SaveData::SetList(SaveKey::rewardGetList, data.rewardGetList);
  // Every flag is written, the false ones too, so that none set by the game played before stays
  // on.
  forEachStoryFlag(data, SaveData::SetBool);
}

void writeMap(const SaveGameData& data) {
  SaveData::SetList(SaveKey::initMap, data.mapPointDatas);
  SaveData::SetList(SaveKey::mapPinData, data.mapPins);
  SaveData::SetInt(SaveKey::nowMapPositionX, data.mapX);
  SaveData::SetInt(SaveKey::nowMapPositionY, data.mapY);
}

void writePlaces(const SaveGameData& data) {
  // The values are matched to members by position. Three of the four are `Vec3`, so swapping two
  // would still compile and would save them under each other's names.
  SaveData::SetClass(SaveKey::saveGameStatus,
                     SaveGameStatus{data.saveGameStatus_cameraPosition, data.saveGameStatus_frontPosition,
                                    data.saveGameStatus_backPosition, data.saveGameStatus_area});
  SaveData::SetClass(SaveKey::savePlayerStatus, data.player());
  SaveData::SetClass(SaveKey::saveBuggyStatus, data.buggy());
}

}  // namespace

SavePlayerStatus SaveGameData::player() const {
  return {savePlayerStatus_playerState, savePlayerStatus_playerPosition, savePlayerStatus_playerDirection};
}

// The null stands for `pin`, the fourth member of `SaveBuggyStatus`, so that the area lands in the
// fifth.
SaveBuggyStatus SaveGameData::buggy() const {
  return {saveBuggyStatus_buggyPosition, saveBuggyStatus_buggyDirection, saveBuggyStatus_pinPosition, nullptr,
          saveBuggyStatus_area};
}

// The inverse of `player` and `buggy`, except that `buggy.pin` is dropped: a new member of either
// record has to be added in all three places it passes through.
void SaveGameData::setPlaces(const SavePlayerStatus& player, const SaveBuggyStatus& buggy) {
  savePlayerStatus_playerState = player.playerState;
  savePlayerStatus_playerPosition = player.playerPosition;
  savePlayerStatus_playerDirection = player.playerDirection;
  saveBuggyStatus_buggyPosition = buggy.buggyPosition;
  saveBuggyStatus_buggyDirection = buggy.buggyDirection;
  saveBuggyStatus_pinPosition = buggy.pinPosition;
  saveBuggyStatus_area = buggy.area;
}

// Each helper fills fields that no other one sets, and a field that none sets is saved with its
// default. The call is not a pure read, as `captureCamps` also updates `GameManager`'s list of
// camps.
SaveGameData SaveGameData::capture() {
  SaveGameData data;
  captureSuit(data);
  captureBelongings(data);
  captureCamps(data);
  captureProgress(data);
  captureMapAndView(data);
  captureActors(data);
  captureCaptions(data);
  return data;
}

void SaveGameData::writeAutosavedKeys() const {
  writePlaces(*this);
  // Stored as the enum's number, so reordering `WeaponList` would change the weapon in existing
  // saves.
  SaveData::SetInt(SaveKey::initWeapon, static_cast<int>(weaponMode));
  SaveData::SetFloat(SaveKey::initLife, life);
  SaveData::SetFloat(SaveKey::initBattery, battery);
  SaveData::SetFloat(SaveKey::initBuggyBattery, buggyBattery);
  SaveData::SetClass(SaveKey::drinkData, DrinkData{drinkData_hotDrinkingFlag, drinkData_coldDrinkingFlag,
                                                   drinkData_hotDrinkingTime, drinkData_coldDrinkingTime});
  SaveData::SetList(SaveKey::setSimpleBaseCampList, simpleBaseCamps);
  SaveData::SetFloat(SaveKey::haveSimpleBaseCampBattery, haveSimpleBaseCampBattery);
  SaveData::SetFloat(SaveKey::haveSimpleBaseCampSendAcceptTime, haveSimpleBaseCampSendAcceptTime);
  SaveData::SetClass(SaveKey::bigOctopusData,
                     BigOctopusData{bigOctopusLife, bigOctopusEmergenceFlag, bigOctopusCount});
}

void SaveGameData::writeLevels() const {
  SaveData::SetInt(SaveKey::lifeLevel, lifeLevel);
  SaveData::SetInt(SaveKey::batteryLevel, batteryLevel);
  SaveData::SetInt(SaveKey::knifeLevel, knifeLevel);
  SaveData::SetInt(SaveKey::buggyLevel, buggyLevel);
}

void SaveGameData::writeItems() const {
  SaveData::SetList(SaveKey::itemData, items);
  SaveData::SetList(SaveKey::haveItemList, haveItemList);
  SaveData::SetList(SaveKey::stockItemList, stockItemList);
}

// The groups write different keys, so their order is free. Leaving one out would mix values of the
// game before into this one.
void SaveGameData::writeLiveKeys() const {
  writeLevels();
  writeItems();
  SaveData::SetInt(SaveKey::followBuddy, static_cast<int>(followBuddy));
  writeMap(*this);
  writeProgress(*this);
  writeAutosavedKeys();
}

}  // namespace VYR2
