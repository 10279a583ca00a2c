/*
 * Clears the progress of episode 1 in two layers: the stored keys, and the static fields that hold
 * a run's state in memory. wipeSaveData adds the general keys and the main status around
 * forgetRun, while carryOver calls forgetRun without them, so what a new game may keep must not be
 * cleared in there.
 */
#include "vyr1/save_wipe.h"

#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/system_script.h"
#include "platform/io/preferences.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/player.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

// These statics outlive a change of scene, so without this the old run's values would stay in
// memory after its keys are gone.
void resetRunStatics() {
  map::forget();
  weaponbtn::gun = weaponbtn::knife = weaponbtn::stone = false;
  itemRadar::rader = false;
  itemlog::List.clear();
  HP::hp = battery::Battery = Meter::unset;
  buggy::buggybattery = 0;
  move::movemode = MoveMode::Free;
  SystemScript::koukaTime_hot = SystemScript::koukaTime_cold = ondo::drinkSeconds;
  SystemScript::koukaFlag_hot = SystemScript::koukaFlag_cold = SystemScript::woobloodflag = false;
}

}  // namespace

void forgetRun() {
  // Found by prefix, so no list of pads or noppos is needed; a new key with either prefix is wiped
  // as well.
  for (const std::string& key : SaveData::Keys()) {
    if (key.starts_with("warp_") || key.starts_with("noppo_")) SaveData::Remove(key);
  }
  StoryKeyHelper::keyInitialize();
  GoalKeyHelper::keyInitialize();
  resetRunStatics();
  Preferences::wipe();
}

void wipeSaveData() {
  KeyHelper::keyInitialize();
  forgetRun();
  mainstatus::reset();
}

}  // namespace VYR1
