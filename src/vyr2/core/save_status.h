#pragma once

#include "platform/io/json.h"
#include "platform/scene/ref.h"
#include "vyr2/core/area_list.h"
#include "vyr2/core/default.h"

class Object;

// The records under the live keys. Their defaults are those of a new game.
namespace VYR2 {

NAMED_ENUM(PlayerState, stay, move, canNotMove, canNotMove_damaged, vein, buggyRide, eventPlay);
NAMED_ENUM(PlayerDirection, left, right);
NAMED_ENUM(BuggyDirection, left, right);

struct SaveGameStatus {
  Vec3 cameraPosition{-5, 0, -10};
  // The local places of the two parallax layers.
  Vec3 frontPosition{4.268847f, 0, -1};
  Vec3 backPosition{-4.268847f, 0, 1};
  AreaList area = AreaList::BaseCamp;

  JSON_FIELDS(cameraPosition, frontPosition, backPosition, area);
};

struct SavePlayerStatus {
  PlayerState playerState = PlayerState::stay;
  Vec3 playerPosition{-5, -2.88374f, 0};
  PlayerDirection playerDirection = PlayerDirection::left;

  JSON_FIELDS(playerState, playerPosition, playerDirection);
};

struct SaveBuggyStatus {
  Vec3 buggyPosition{-10, -2.24f, 0};
  BuggyDirection buggyDirection = BuggyDirection::right;
  // The map cell of the parked buggy's pin; (-1, -1) for none.
  Vec2 pinPosition{-1, -1};
  Ref<Object> pin;
  AreaList area = AreaList::BaseCamp;

  JSON_FIELDS(buggyPosition, buggyDirection, pinPosition, area);
};

struct DrinkData {
  bool hotDrinkFlag = false, coldDrinkFlag = false;
  float hotDrinkTime = Default::maxDrinkTime, coldDrinkTime = Default::maxDrinkTime;

  JSON_FIELDS(hotDrinkFlag, coldDrinkFlag, hotDrinkTime, coldDrinkTime);
};

struct BigOctopusData {
  float life = 3000;  // 0 once she is defeated
  bool emergenceFlag = false;
  int count = 0;

  JSON_FIELDS(life, emergenceFlag, count);
};

// The materials that the ship still needs.
struct SpaceShipRepairData {
  int yarn_needCount = 12;
  int mine_needCount = 30;
  int lavaStone_needCount = 30;
  int shell_needCount = 16;
  int blueStone_needCount = 25;
  int redStone_needCount = 25;

  JSON_FIELDS(yarn_needCount, mine_needCount, lavaStone_needCount, shell_needCount, blueStone_needCount,
              redStone_needCount);
};

}  // namespace VYR2
