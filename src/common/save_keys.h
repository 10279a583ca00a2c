#pragma once

#include <string>

#include "platform/io/enum_names.h"

// The keys of `VYR1::SaveData`. A member's name is part of the save format: never rename one.

NAMED_ENUM(KEY, initPos, initMuki, initCamera, initBack, initFront, itemlist, batteryLevel, hpLevel, initHp,
           initBattery, initWepon, mappinname, mappinpos, mappinpos2, tutorialVisible, getlist, initMap,
           initScene, initPlayTime, initDeadCount, initMode, initBuggyScene, initBuggyPos, initBuggyMuki,
           initColdDrinkTime, initColdDrinkFlag, initHotDrinkTime, initHotDrinkFlag, initBuggyBattery,
           initKnifeLevel, kirokulist, goalclearedlist, rewardGetList, startTime, kirokuTimeList, endingKind,
           continueCount, setLanguage, clearEnding, kirokuTimeListEn, initMusicVolume, initSeVolume,
           firstCheckLanguage, firstPlaying, infoCheck);

// Story steps; each key holds true once its step has happened.
NAMED_ENUM(STORYKEY, openingAfter, firstItai, secondItai, mapComp, firstKillEnemy, firstColdArea,
           firstHotArea, firstIsekiArea, firstLookiBM, firstNoppoDamage, firstLookBuggy, firstReleaseWarp,
           itaiGiveNoppo, itaiBackShip, firstGetBluejelly, firstGetRedjelly, secondItaiSelect, mapcompSelect);

// The counters behind the goals.
NAMED_ENUM(GOALKEY, killEnemyNum, createItemNum, releaseWarpPointTag);

// Every reset below touches only the store, and saves it.

struct KeyHelper {
  static std::string getKey(KEY key);
  // A new game: keeps the settings and the list of cleared endings.
  static void keyInitialize();
  // A new game that also takes over levels, items and totals.
  static void keyInitializeToContinue();
};

struct StoryKeyHelper {
  static std::string getKey(STORYKEY key);
  static void keyInitialize();
};

struct GoalKeyHelper {
  static std::string getKey(GOALKEY key);
  static void keyInitialize();
};
