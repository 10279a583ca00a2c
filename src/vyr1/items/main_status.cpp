#include "vyr1/items/main_status.h"

#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "platform/core/clock.h"
#include "platform/io/content.h"
#include "platform/io/text.h"
#include "platform/scene/scene.h"

namespace VYR1 {
namespace {

int areaMusic() {
  for (const Content& row : Content::load("content/vyr1/area_music.yaml").items()) {
    for (const Content& scene : row.allowKeys({"track", "scenes"})["scenes"].items()) {
      if (scene.as<std::string>() == Scene::name()) return row["track"].as<int>();
    }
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
  time = parseDouble(SaveData::GetString(KeyHelper::getKey(KEY::initPlayTime))).value_or(0);
  Deadcount = SaveData::GetInt(KeyHelper::getKey(KEY::initDeadCount));
  MainSoundScript::setMusic(areaMusic());
}

void mainstatus::update() { time += Time::delta; }

}  // namespace VYR1
