/*
 * Keeps the play time and the death count across scenes and picks the music for the area. start()
 * reads both numbers from the save, update() adds to the time, and a scene change or quitting
 * writes the time back. The levels and the bag limit are static, so they outlast the component.
 */
#include "vyr1/items/main_status.h"

#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "platform/core/clock.h"
#include "platform/io/text.h"
#include "vyr1/world/areas.h"

namespace VYR1 {
namespace {

int areaMusic() {
  // Without a current area the plain music plays.
  switch (currentArea() ? currentArea()->background : Background::plain) {
    case Background::cave:
      return MainSoundScript::Cave;
    case Background::snow:
    case Background::blizzard:
      return MainSoundScript::Snow;
    case Background::hot:
      return MainSoundScript::Heat;
    case Background::plain:
      break;
  }
  return MainSoundScript::Plains;
}

}  // namespace

void mainstatus::reset() {
  MAXHP = MAXbattery = lowestLevel;
  MAXInventory = cellsBeforeStart;
  time = 0;
  Deadcount = 0;
}

void mainstatus::savePlayTime() {
  SaveData::SetString(KeyHelper::getKey(KEY::initPlayTime), shortestText(time));
  SaveData::Save();
}

void mainstatus::start() {
  // The time is stored as text; text that does not parse counts as 0.
  time = parseDouble(SaveData::GetString(KeyHelper::getKey(KEY::initPlayTime))).value_or(0);
  Deadcount = SaveData::GetInt(KeyHelper::getKey(KEY::initDeadCount));
  // Beyond any real game, and far from overflowing.
  constexpr int most = 1'000'000'000;
  time = std::clamp<double>(time, 0, most);
  Deadcount = std::clamp(Deadcount, 0, most);
  MainSoundScript::setMusic(areaMusic());
}

void mainstatus::update() { time += Time::delta; }

}  // namespace VYR1
