/*
 * Holds one game as a flat record that can be stored as JSON. `capture` fills it from the running
 * game, and the write methods copy it to the live keys, in part or, through `writeLiveKeys`, as a
 * whole. Several records with a live key of their own appear here as separate fields prefixed with
 * the record's name; `player`, `buggy` and `setPlaces` convert between the two forms. The JSON
 * field list also drives the handling of the story flags, so it does more than describe storage.
 */
#pragma once

#include "vyr2/core/game_manager.h"

namespace VYR2 {

// A whole game, as a save slot holds it. The fields' names and order are the save format.
struct SaveGameData {
  // Finished text, not a number: it is made from `GameManager::playTime` by `shortestText` and
  // can't serve to restore the clock.
  std::string playTime;
  int lifeLevel = 0;
  // A level and its current value are written by different methods: the level by `writeLevels`,
  // this by `writeAutosavedKeys`.
  float life = 0;
  int batteryLevel = 0;
  float battery = 0;
  int knifeLevel = 0;
  int buggyLevel = 0;
  float buggyBattery = 0;
  WeaponList weaponMode = WeaponList::Knife;
  std::vector<ItemData> items;
  std::vector<MapPointData> mapPointDatas;
  std::vector<MapPinData> mapPins;
  int continueCount = 0;
  // Counts what is still needed, not what was delivered, so a default snapshot starts from the
  // full counts, such as 12 for yarn.
  SpaceShipRepairData spaceShipRepairData;
  // Has a key of its own in `SaveKey`. Lacking the `saveKey_` prefix, it is not handled as a story
  // flag.
  bool repairSpaceShipFlag = false;
  Buddy followBuddy = Buddy::None;
  // The four members of `DrinkData`. The times start at 0 here but at `Default::maxDrinkTime` in
  // that record, so a default snapshot is not the same as a new game.
  bool drinkData_hotDrinkingFlag = false;
  bool drinkData_coldDrinkingFlag = false;
  float drinkData_hotDrinkingTime = 0;
  float drinkData_coldDrinkingTime = 0;
  // Each row's battery and timer are refreshed from the camp's controller at capture. The two
  // values after the list are single ones, not one per row.
  std::vector<SimpleBaseCampData> simpleBaseCamps;
  float haveSimpleBaseCampBattery = 0;
  float haveSimpleBaseCampSendAcceptTime = 0;
  // The three `goal_` fields are stored under the keys of `GoalKey`, not `SaveKey`.
  int goal_killEnemyCount = 0;
  std::vector<ItemList> goal_createItemList;
  int goal_collectStoneCount = 0;
  // This list and the next are copied from their live keys, not from `GameManager`.
  std::vector<int> clearList;
  std::vector<int> rewardGetList;
  Vec3 saveGameStatus_cameraPosition;
  Vec3 saveGameStatus_frontPosition;
  Vec3 saveGameStatus_backPosition;
  AreaList saveGameStatus_area = AreaList::BaseCamp;
  PlayerState savePlayerStatus_playerState = PlayerState::stay;
  Vec3 savePlayerStatus_playerPosition;
  PlayerDirection savePlayerStatus_playerDirection = PlayerDirection::left;
  Vec3 saveBuggyStatus_buggyPosition;
  BuggyDirection saveBuggyStatus_buggyDirection = BuggyDirection::left;
  Vec2 saveBuggyStatus_pinPosition;
  // Kept apart from `saveGameStatus_area`, since it comes from `BuggyController::area()` and not
  // from `GameManager::area`.
  AreaList saveBuggyStatus_area = AreaList::BaseCamp;
  int mapX = 0;
  int mapY = 0;
  float bigOctopusLife = 0;
  bool bigOctopusEmergenceFlag = false;
  int bigOctopusCount = 0;
  // `writeItems` writes these two lists together with `items`, although they stand far apart in
  // the format.
  std::vector<ItemList> haveItemList;
  std::vector<ItemList> stockItemList;
  std::string saveTime;
  // The story flags, each named after its key.
  bool saveKey_FIRST_TAKE_FOOD{}, saveKey_FIRST_HALFBATTERY{}, saveKey_FIRST_LOOK_WHITEWOMAN{},
      saveKey_COULDNOT_FIND_ANIK{}, saveKey_TAKE_BUDDY_PERMISSION{}, saveKey_BIG_OCTOPUS_COUNT{},
      saveKey_DEAD_ANIK{}, saveKey_DEAD_YELENA{}, saveKey_FIND_ANIK{}, saveKey_BACK_CAMP_WITH_ANIK{},
      saveKey_SHOULD_REPAIR_SPACESHIP{}, saveKey_CANNOT_THROUGH_MAGMA{}, saveKey_FIRST_VISIT_MONSTERVILLAGE{},
      saveKey_LOOK_ROCKETPARTS{}, saveKey_FIRST_TALK_MONOCHIRI{}, saveKey_REPAIRED_SPACESHIP{},
      saveKey_RUBBLE_EVENT_FLAG{}, saveKey_BROKEN_RUBBLE{}, saveKey_FIRST_VISIT_UNDERGROUND{},
      saveKey_HELP_WHITEWOMAN{}, saveKey_KILL_WHITENONHEAD{}, saveKey_DEAD_GILBERT{},
      saveKey_BROKEN_UNDERGROUND{}, saveKey_PLAY_YELENA_DEADEVENT{}, saveKey_ENCOUNT_BIG_OCTOPUS{},
      saveKey_KILL_BIG_OCTOPUS{}, saveKey_DEAD_ANIK_UNDERGROUND{}, saveKey_DEAD_YELENA_UNDERGROUND{},
      saveKey_DEAD_GILBERT_UNDERGROUND{}, saveKey_ANGRY_GILBERT{}, saveKey_REVIVAL_ANIK{},
      saveKey_PLAY_ANIK_REVIVALEVENT{};
  // A caption made at capture. Like `playTime` and `saveTime`, it is not among the values that
  // `writeLiveKeys` copies.
  std::string nextEventTarget;

  // A field missing from this list is not stored. A missing `saveKey_` flag is also skipped by
  // `capture` and `writeLiveKeys`, since both find the flags by walking the list. A new story flag
  // thus takes two edits: the member above and its name here.
  JSON_FIELDS(playTime, lifeLevel, life, batteryLevel, battery, knifeLevel, buggyLevel, buggyBattery,
              weaponMode, items, mapPointDatas, mapPins, continueCount, spaceShipRepairData,
              repairSpaceShipFlag, followBuddy, drinkData_hotDrinkingFlag, drinkData_coldDrinkingFlag,
              drinkData_hotDrinkingTime, drinkData_coldDrinkingTime, simpleBaseCamps,
              haveSimpleBaseCampBattery, haveSimpleBaseCampSendAcceptTime, goal_killEnemyCount,
              goal_createItemList, goal_collectStoneCount, clearList, rewardGetList,
              saveGameStatus_cameraPosition, saveGameStatus_frontPosition, saveGameStatus_backPosition,
              saveGameStatus_area, savePlayerStatus_playerState, savePlayerStatus_playerPosition,
              savePlayerStatus_playerDirection, saveBuggyStatus_buggyPosition, saveBuggyStatus_buggyDirection,
              saveBuggyStatus_pinPosition, saveBuggyStatus_area, mapX, mapY, bigOctopusLife,
              bigOctopusEmergenceFlag, bigOctopusCount, haveItemList, stockItemList, saveTime,
              saveKey_FIRST_TAKE_FOOD, saveKey_FIRST_HALFBATTERY, saveKey_FIRST_LOOK_WHITEWOMAN,
              saveKey_COULDNOT_FIND_ANIK, saveKey_TAKE_BUDDY_PERMISSION, saveKey_BIG_OCTOPUS_COUNT,
              saveKey_DEAD_ANIK, saveKey_DEAD_YELENA, saveKey_FIND_ANIK, saveKey_BACK_CAMP_WITH_ANIK,
              saveKey_SHOULD_REPAIR_SPACESHIP, saveKey_CANNOT_THROUGH_MAGMA,
              saveKey_FIRST_VISIT_MONSTERVILLAGE, saveKey_LOOK_ROCKETPARTS, saveKey_FIRST_TALK_MONOCHIRI,
              saveKey_REPAIRED_SPACESHIP, saveKey_RUBBLE_EVENT_FLAG, saveKey_BROKEN_RUBBLE,
              saveKey_FIRST_VISIT_UNDERGROUND, saveKey_HELP_WHITEWOMAN, saveKey_KILL_WHITENONHEAD,
              saveKey_DEAD_GILBERT, saveKey_BROKEN_UNDERGROUND, saveKey_PLAY_YELENA_DEADEVENT,
              saveKey_ENCOUNT_BIG_OCTOPUS, saveKey_KILL_BIG_OCTOPUS, saveKey_DEAD_ANIK_UNDERGROUND,
              saveKey_DEAD_YELENA_UNDERGROUND, saveKey_DEAD_GILBERT_UNDERGROUND, saveKey_ANGRY_GILBERT,
              saveKey_REVIVAL_ANIK, saveKey_PLAY_ANIK_REVIVALEVENT, nextEventTarget);

  // The game as it stands in the main scene.
  static SaveGameData capture();
  // The player's and the buggy's places, which the snapshot holds as fields of its own.
  SavePlayerStatus player() const;
  // The `pin` reference in the result is null; only the pin's map cell is carried over.
  SaveBuggyStatus buggy() const;
  void setPlaces(const SavePlayerStatus& player, const SaveBuggyStatus& buggy);
  // Writes the live keys that no owner keeps up to date: vitals, places, drinks, camps and the octopus.
  void writeAutosavedKeys() const;
  // Covers the four levels only, and `writeItems` the three item lists. `writeAutosavedKeys`
  // writes neither group.
  void writeLevels() const;
  void writeItems() const;
  // Makes it the game in progress. Play time and deaths are not its business.
  void writeLiveKeys() const;
};

}  // namespace VYR2
