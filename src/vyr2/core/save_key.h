/*
 * Names the store's keys as compile-time constants, grouped by how long a value lives and when it
 * is written. A whole snapshot goes under a single key, while the game in progress is spread over
 * many, which `SaveGameData::writeLiveKeys` fills together. The story flags are absent here: their
 * keys are made from the field names of `SaveGameData`.
 */
#pragma once

namespace VYR2 {

// The keys of `VYR2::SaveData`. Their texts are the save format: never change one.
struct SaveKey {
  // Prefixes of the spawn store's keys.
  static constexpr const char* itemGenerateTime = "item_generate_";
  static constexpr const char* itemGetFlag = "get_flag_";
  static constexpr const char* enemyGenerateTime = "enemy_generate_";
  static constexpr const char* enemyDeathFlag = "death_flag_";
  static constexpr const char* veinGenerateTime = "vein_generate_";
  static constexpr const char* veinGetFlag = "broke_flag_";

  // The game in progress, written by each owner as soon as it changes.
  static constexpr const char* lifeLevel = "KEY_LIFELEVEL_VYR2";
  static constexpr const char* batteryLevel = "KEY_BATTERYLEVEL_VYR2";
  // The text says `INIT` though the constant does not, so a key's text can't be worked out from
  // the constant's name.
  static constexpr const char* knifeLevel = "KEY_INITKNIFELEVEL_VYR2";
  static constexpr const char* buggyLevel = "KEY_INITBUGGYLEVEL_VYR2";
  static constexpr const char* itemData = "KEY_ITEMDATA_VYR2";
  static constexpr const char* haveItemList = "KEY_HAVEITEMLIST_VYR2";
  static constexpr const char* stockItemList = "KEY_STOCKITEMLIST_VYR2";
  static constexpr const char* continueCount = "KEY_CONTINUECOUNT_VYR2";
  // Capturing a snapshot reads this key and the two map position keys from the store, so they must
  // be up to date by then. The pins are taken from `GameManager` instead.
  static constexpr const char* initMap = "KEY_INITMAP_VYR2";
  static constexpr const char* mapPinData = "KEY_MAPPINDATA_VYR2";
  static constexpr const char* nowMapPositionX = "KEY_NOWMAPPOSITIONX_VYR2";
  static constexpr const char* nowMapPositionY = "KEY_NOWMAPPOSITIONY_VYR2";
  // Holds the weapon's enum number. `WEPON` is part of the stored text and has to stay.
  static constexpr const char* initWeapon = "KEY_INITWEPON_VYR2";
  static constexpr const char* followBuddy = "KEY_FOLLOWBUDDY_VYR2";
  static constexpr const char* goalClearList = "KEY_GOALCLEARLIST_VYR2";
  static constexpr const char* rewardGetList = "KEY_REWARDGETLIST_VYR2";
  // Also rewritten by `writeAutosavedKeys`, because the rows carry each camp's battery and timer.
  static constexpr const char* setSimpleBaseCampList = "KEY_SETSIMPLEBASECAMPLIST_VYR2";
  static constexpr const char* repairSpaceShipItemData = "KEY_REPAIRSPACESHIPITEMDATA_VYR2";
  static constexpr const char* repairSpaceShipFlag = "KEY_REPAIRSPACESHIPFLAG_VYR2";

  // The game in progress, as of the last autosave.
  static constexpr const char* initLife = "KEY_INITLIFE_VYR2";
  static constexpr const char* initBattery = "KEY_INITBATTERY_VYR2";
  static constexpr const char* initBuggyBattery = "KEY_INITBUGGYBATTERY_VYR2";
  // This key and the four after it each hold a whole record, not a single value.
  static constexpr const char* saveGameStatus = "KEY_SAVEGAMESTATUS_VYR2";
  static constexpr const char* savePlayerStatus = "KEY_SAVEPLAYERSTATUS_VYR2";
  static constexpr const char* saveBuggyStatus = "KEY_SAVEBUGGYSTATUS_VYR2";
  static constexpr const char* drinkData = "KEY_DRINKDATA_VYR2";
  static constexpr const char* bigOctopusData = "KEY_BIGOCTOPUSDATA_VYR2";
  static constexpr const char* haveSimpleBaseCampBattery = "KEY_HAVESIMPLEBASECAMPBATTERY_VYR2";
  static constexpr const char* haveSimpleBaseCampSendAcceptTime = "KEY_HAVESIMPLEBASECAMPSENDACCEPTTIME_VYR2";

  // What outlives a game.
  static constexpr const char* clearEnding = "KEY_CLEARENDING_VYR2";
  // `writeLiveKeys` leaves this and `deadCount` alone, so making a snapshot live does not turn
  // them back.
  static constexpr const char* playTime = "KEY_PLAYTIME_VYR2";
  static constexpr const char* deadCount = "KEY_DEADCOUNT_VYR2";
  static constexpr const char* opAndPrologueWatch = "KEY_OPANDPROLOGUEWATCH_VYR2";

  // Whole snapshots.
  static constexpr const char* autoSaveGameData = "KEY_AUTOSAVEGAMEDATA_VYR2";
  static constexpr const char* saveGameData1 = "KEY_SAVEGAMEDATA1_VYR2";
  static constexpr const char* saveGameData2 = "KEY_SAVEGAMEDATA2_VYR2";
  static constexpr const char* saveGameData3 = "KEY_SAVEGAMEDATA3_VYR2";
  static constexpr const char* continueSaveGameData = "KEY_CONTINUESAVEGAMEDATA_VYR2";
};

// The counters behind the goals.
struct GoalKey {
  static constexpr const char* killEnemyCount = "KEY_KILLENEMYCOUNT_VYR2";
  // Holds a list of items, where the keys on either side hold a number. The constant and its text
  // spell the word differently, and stored games depend on the text.
  static constexpr const char* allItemProceccing = "KEY_ALLITEMPROCESSING_VYR2";
  static constexpr const char* collectStone = "KEY_COLLECTSTONE_VYR2";
};

}  // namespace VYR2
