/*
 * Moves the volumes and the language between the store and the shared statics; loading corrects a
 * bad value in memory and leaves the stored one alone.
 */
#include "common/system_script.h"

#include "common/save_data.h"
#include "common/save_keys.h"

void SystemScript::loadVolumes() {
  const auto load = [](KEY key) {
    // A stored 12 loads as 10, and a stored -1 as 0.
    return std::clamp(VYR1::SaveData::GetFloat(KeyHelper::getKey(key), defaultVolume), 0.f, maxVolume);
  };
  musicVolume = load(KEY::initMusicVolume);
  seVolume = load(KEY::initSeVolume);
}

void SystemScript::saveVolumes() {
  VYR1::SaveData::SetFloat(KeyHelper::getKey(KEY::initMusicVolume), musicVolume);
  VYR1::SaveData::SetFloat(KeyHelper::getKey(KEY::initSeVolume), seVolume);
  VYR1::SaveData::Save();
}

void SystemScript::loadLanguage() {
  // Any stored number but 1 ends as Japanese.
  language = VYR1::SaveData::GetInt(KeyHelper::getKey(KEY::setLanguage)) == English ? English : Japanese;
}

void SystemScript::start() {
  VYR1::SaveData::SetBool(KeyHelper::getKey(KEY::firstPlaying), false);
  VYR1::SaveData::Save();
}
