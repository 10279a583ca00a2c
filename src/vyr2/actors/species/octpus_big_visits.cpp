// When the big octopus comes, where she is, and when she has gone.
#include "common/save_data.h"
#include "platform/core/random.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {
namespace {

// She enters 11 beyond the area's edge and 10 above its front, and her shadow lies 4 below that
// front.
constexpr float entryMargin = 11, entryHeight = 10, shadowDepth = 4;
constexpr float secondsPerJump = 10;
constexpr float roarSeconds = 2, roarShake = 0.2f;

// She roams `first` to `last` while the player is anywhere up to `lastVisited`.
struct Range {
  // These are compared as numbers, so the table depends on the order of `AreaList`.
  AreaList first, last, lastVisited;
};

// Draws a random area from the region the player is in. Just the upper end of each region is
// tested, so the regions must stay in ascending order. A player beyond the last one gets
// `NormalArea1`.
AreaList drawAreaNear(AreaList player) {
  using enum AreaList;
  static constexpr Range regions[] = {{NormalArea1, NormalArea15, NormalArea15},
                                      {GreenArea1, GreenArea7, GreenArea7},
                                      {PoisonAArea1, PoisonAArea8, PoisonAArea8},
                                      {PoisonBArea1, PoisonBArea8, PoisonBArea8},
                                      {IceArea1, IceArea7, IceArea7},
                                      {VolcanoArea1, VolcanoArea9, VolcanoArea9},
                                      {DesertArea1, DesertArea11, DesertArea11},
                                      {RuinArea1, RuinArea3, UnderGroundBossArea}};
  // The village lies outside the regions' own areas and counts as the start of the green one.
  if (player == MonsterVillage) player = GreenArea1;
  for (const Range& region : regions) {
    if (player > region.lastVisited) continue;
    // The added 1 lets the region's last area be drawn too.
    return static_cast<AreaList>(
        Random::range(static_cast<int>(region.first), static_cast<int>(region.last) + 1));
  }
  return NormalArea1;
}

// Negative if the player is nearer the area's right edge than its left.
float roomOnTheRight(const AreaSetting& setting) {
  const float x = thePlayer().object().x();
  // With edges at 0 and 100 and the player at 70 this is 30 - 70 = -40, so `AreaChange` brings her
  // in from the right, at 111. With the player at 30 it is 40, and she enters at -11. Halfway
  // gives 0, which counts as the left.
  return std::abs(setting.areaRightPoint->x() - x) - std::abs(x - setting.areaLeftPoint->x());
}

}  // namespace

// Restores her wounds, the count of kills and a visit that was under way. Once defeated she is
// switched off for good, before anything else is set up.
void OctpusBigController::begin() {
  const auto saved = SaveData::GetClass(SaveKey::bigOctopusData, BigOctopusData{});
  const bool defeated = saved.life <= 0;
  // A damaged save may hold any numbers: she has at most her full life, and comes after her count of kills.
  enemyController->life = std::min(saved.life, enemyController->life);
  GameManager::octpusBig_EmergenceFlag = saved.emergenceFlag && !defeated;
  if (defeated) return object().setActive(false);
  // A saved count that is too high becomes one less than the limit, so the next counted kill calls
  // her.
  GameManager::octpusBig_EmergenceCount = std::clamp(saved.count, 0, Default::octpusBigCount - 1);
  if (!saved.emergenceFlag) return;
  if (area == AreaList::BaseCamp) area = drawAreaNear(area);
  AreaChange();
}

void OctpusBigController::onEnable() {
  // The script of the first meeting has already placed her, so she starts hunting from there and
  // needs just her shadow's height. Otherwise `hunt` places her through `AreaChange`.
  state = state == State::FirstEncount ? State::Normal : State::SetPosition;
  if (state == State::Normal) takeShadowHeight();
}

void OctpusBigController::countKill() {
  using enum EventFlagList;
  // Deaths count from the time the first flag is set until she has been killed.
  if (!EventManager::CheckFlag(BIG_OCTOPUS_COUNT) || EventManager::CheckFlag(KILL_BIG_OCTOPUS)) return;
  if (++GameManager::octpusBig_EmergenceCount >= Default::octpusBigCount) emerge();
}

void OctpusBigController::emerge() {
  // Starting again from 0 makes the next visit cost a full count of kills.
  GameManager::octpusBig_EmergenceCount = 0;
  GameManager::octpusBig_EmergenceTime = 0;
  returnFlag = false;
  area = GameManager::area;
  // Behind a window the script of the first meeting would be refused; it waits for her next visit.
  if (!EventManager::CheckFlag(EventFlagList::ENCOUNT_BIG_OCTOPUS) && inMain() && !object().active()) {
    playFirstEncounter();
  } else {
    SEController::SetSE(Sound::Roar);
    MainSoundController::SetMusic(Music::BigOctopus, MusicFadeType::IN);
    GameManager::cameraShake->Shake(roarSeconds, roarShake);
    state = State::SetPosition;
  }
  // Both branches need this, since `step` does nothing while the flag is off.
  GameManager::octpusBig_EmergenceFlag = true;
  if (!EventManager::CheckFlag(EventFlagList::FIND_ANIK)) EventFlag::Write(EventFlagList::DEAD_ANIK, true);
}

void OctpusBigController::playFirstEncounter() {
  // The script is chosen by the side with more room, while `AreaChange` picks the nearer edge.
  const bool fromRight = roomOnTheRight(*areaController->settingOf(area)) > 0;
  state = State::FirstEncount;
  (fromRight ? thePlayer().octopusBigEvent : thePlayer().octopusBigEvent_left)->PlayEvent();
}

void OctpusBigController::AreaChange() {
  const AreaSetting* setting = areaController->settingOf(area);
  // Without a setting she keeps her position and state, and a hunt still in `SetPosition` tries
  // again on its next step.
  if (!setting) return;
  object().setX(roomOnTheRight(*setting) < 0 ? setting->areaRightPoint->x() + entryMargin
                                             : setting->areaLeftPoint->x() - entryMargin);
  object().setY(setting->front->y() + entryHeight);
  takeShadowHeight();
  areaChangeTime = 0;
  state = State::Normal;
}

void OctpusBigController::takeShadowHeight() {
  // An area without a setting leaves the last height in place.
  if (const AreaSetting* setting = areaController->settingOf(area))
    shadowY = setting->front->y() - shadowDepth;
}

void OctpusBigController::followPlayer() {
  if (area == GameManager::area) return;
  // Once her time is up she does not follow him to another area but leaves.
  if (returnFlag) state = State::Return;
  // The clock advances only in steps that find him in another area. At ten seconds she moves to an
  // area drawn from his region, which need not be the one he is in.
  if (state == State::Return || (areaChangeTime += Time::delta) < secondsPerJump) return;
  area = drawAreaNear(GameManager::area);
  AreaChange();
}

void OctpusBigController::endVisit() {
  // Clearing the flag stops her steps; it happens after she has flown off or when her death has
  // played out.
  GameManager::octpusBig_EmergenceFlag = false;
  MainSoundController::SetMusic(areaController->setAreaMusic, MusicFadeType::IN);
}

}  // namespace VYR2
