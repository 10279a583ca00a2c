/*
 * Puts the current area on show and runs its weather. SettingAreaObject reads GameManager::area,
 * changes the background and the area's objects, and lets show set the temperature, effect and
 * music. Each update then derives the poison flag from poisonGasList and, in a desert, alternates
 * calm and storm on a clock kept in GameManager. Sandstrom carries events from the storm's clips
 * back to the controller's objects.
 */
#include "vyr2/core/area_controller.h"

#include "common/save_data.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/slider.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/start_order.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

// Whole seconds, from `least` up to but not including `most`.
struct Span {
  int least, most;

  float draw() const { return static_cast<float>(Random::range(least, most)); }
};
constexpr Span firstCalm{10, 30}, laterCalm{20, 40}, storm{20, 30};

struct Reading {
  float gauge;
  bool emergency;
};

// Places on the gauge run from cold to hot. Normal takes the default, 7, between Cool at 5 and
// LittleHot at 8, and raises no emergency.
Reading readingOf(AreaTemperature temperature) {
  switch (temperature) {
    case AreaTemperature::Snowstorm:
      return {1, true};
    case AreaTemperature::Snow:
      return {3, true};
    case AreaTemperature::Cool:
      return {5, false};
    case AreaTemperature::LittleHot:
      return {8, false};
    case AreaTemperature::hot:
      return {10, true};
    default:
      return {7, false};
  }
}

bool playerIn(AreaKind kind) { return kindOf(GameManager::area) == kind; }

// An area may have no weather, and the remembered effects stay null until a poison or desert area
// is shown.
void switchIfAny(const Ref<Object>& effect, bool on) {
  if (effect) effect->setActive(on);
}

}  // namespace

void TemperatureManager::awake() {
  if (!animator) animator = object().get<Animator>();
}

AreaController::AreaController() { order = StartOrder::areaController; }

// The scene is drawn once, under its cover, before anything starts: that frame then makes the sky that will
// show, rather than the plain's.
void AreaController::awake() {
  // Reads the area from the save itself, because GameManager::area is not set from it until start.
  showBackground(kindOf(SaveData::GetClass<SaveGameStatus>(SaveKey::saveGameStatus).area));
}

void AreaController::start() {
  // Has to come before SettingAreaObject, which shows whatever GameManager::area names.
  GameManager::area = GameManager::saveGameStatus.area;
  SettingAreaObject();
  for (const AreaSetting& setting : areaSettings) areaDatas.push_back({setting.area, Exit::None});
  sandStormStartTime = firstCalm.draw();
  restoreCamps();
}

void AreaController::restoreCamps() {
  int count = 0;
  // Taken by reference, so that the new camp object is written back into the game's own record.
  for (SimpleBaseCampData& record : GameManager::simpleBaseCamps) {
    record.baseCamp = simpleBaseCampObject.instantiate(record.position);
    const Ref<SimpleBaseCampController> camp = record.baseCamp->get<SimpleBaseCampController>();
    // The count is used here before it is raised below: the first camp gets firstIndex itself, but
    // a name ending in 1.
    camp->controllIndex = SimpleBaseCampData::firstIndex + count;
    camp->battery = record.battery;
    camp->sendAcceptTime = record.sendAcceptTime;
    camp->areaTemperature = record.areaTemperature;
    record.baseCamp->name = simpleBaseCampObject.name + std::to_string(++count);
  }
}

const AreaSetting* AreaController::settingOf(AreaList area) const {
  const auto found = std::ranges::find(areaSettings, area, &AreaSetting::area);
  // The pointer leads into areaSettings, so it holds only as long as that vector is not resized.
  return found == areaSettings.end() ? nullptr : &*found;
}

void AreaController::SettingAreaObject() {
  showBackground(kindOf(GameManager::area));
  const AreaSetting* current = settingOf(GameManager::area);
  // Only a sandstorm blows on across a move.
  const Object* lasting = current && playerIn(AreaKind::Desert) ? current->areaEffect.get() : nullptr;
  for (const Ref<Object>& effect : areaEffectList) {
    if (effect.get() != lasting) effect->setActive(false);
  }
  // The old area goes first, so that what it undoes as it goes cannot undo the new one's arrival.
  for (const AreaSetting& setting : areaSettings) {
    if (setting.area != GameManager::area) setting.visibleArea->setActive(false);
  }
  if (current) show(*current);
}

void AreaController::showBackground(AreaKind kind) {
  earthSprite->object().setActive(kind != AreaKind::UnderGround);
  planetSprite->object().setActive(kind != AreaKind::UnderGround);
  const auto row = std::ranges::find(areaBackGrounds, kind, &AreaBackGround::areaKind);
  // Without a row for this kind the old pictures stay, though the earth and planet have already
  // been shown or hidden.
  if (row == areaBackGrounds.end()) return;
  backGroundSprite->picture = row->backGround;
  earthSprite->picture = row->earth;
  planetSprite->picture = row->planet;
}

void AreaController::show(const AreaSetting& setting) {
  setting.visibleArea->setActive(true);
  SettingAreaTemperature(setting.areaTemperature);
  // Poison and desert effects are only remembered here; updatePoison and updateSandstorm decide
  // when they appear. Any other weather starts at once.
  if (playerIn(AreaKind::PoisonA)) {
    poisonAEffect = setting.areaEffect;
  } else if (playerIn(AreaKind::Desert)) {
    desertEffect = setting.areaEffect;
  } else {
    switchIfAny(setting.areaEffect, true);
  }
  // Keeps the area's own number even while the big octopus's music plays in its place.
  setAreaMusic = setting.areaMusicNumber;
  MainSoundController::SetMusic(GameManager::octpusBig_EmergenceFlag ? Music::BigOctopus
                                                                     : Music{setAreaMusic});
}

void AreaController::SettingAreaTemperature(AreaTemperature areaTemperature) {
  GameManager::areaTemperature = areaTemperature;
  const auto row =
      std::ranges::find(temperature->temperatureState, areaTemperature, &TemperatureState::state);
  if (row == temperature->temperatureState.end()) return;
  const auto [gauge, emergency] = readingOf(areaTemperature);
  GameManager::emergencyTemperatureFlag = emergency;
  temperature->temperatureSlider->setValue(gauge);
  temperature->temperatureColor->color = row->color;
  // A first value only: update sets this bool again from exposedToClimate().
  temperature->animator->setBool("emergency", emergency);
}

void AreaController::SetAreaData(AreaList area, Exit exit) {
  const auto entry = std::ranges::find(areaDatas, area, &AreaData::area);
  if (entry != areaDatas.end()) entry->exit = exit;
  // Gas belongs to the area being left, so the list is emptied even if that area has no entry
  // above.
  GameManager::poisonGasList.clear();
}

void AreaController::update() {
  updatePoison();
  // Outside a desert the storm is reset at each update, so the clock stands at zero when a desert
  // is entered.
  playerIn(AreaKind::Desert) ? updateSandstorm() : HideDesertEffect();
  temperature->animator->setBool("emergency", GameManager::exposedToClimate());
}

void AreaController::updatePoison() {
  std::erase(GameManager::poisonGasList, nullptr);  // those of an earlier scene
  const bool gassed = !GameManager::poisonGasList.empty();
  GameManager::poisonDamageFlag = gassed;
  // With gas about, the effect shows only in a PoisonA area. With none it is switched off wherever
  // the player is, so it cannot linger after a move.
  if (!gassed || playerIn(AreaKind::PoisonA)) switchIfAny(poisonAEffect, gassed);
}

void AreaController::updateSandstorm() {
  float& elapsed = GameManager::sandStormTime;
  bool& blowing = GameManager::sandStormFlag;
  // One clock times both calm and storm and is zeroed at each change. It advances here only during
  // a calm, because the second operand is skipped while the storm blows. A calm drawn as 10 ends
  // at the first update that takes the sum past 10.
  if (!blowing && (elapsed += Time::delta) > sandStormStartTime) {
    elapsed = 0;
    blowing = true;
    sandStormEndTime = storm.draw();
    switchIfAny(desertEffect, true);
  }
  if (blowing && (elapsed += Time::delta) > sandStormEndTime) {
    elapsed = 0;
    blowing = false;
    sandStormStartTime = laterCalm.draw();
    // The effect is not hidden here: its Animator is told to end the storm, and HideDesertEffect
    // on Sandstrom is there for a clip to call.
    if (desertEffect) desertEffect->get<Animator>()->setBool("end", true);
  }
}

// Ends the whole storm, flag, clock and map noise included, unlike the Sandstrom method of the
// same name, which hides the effect alone.
void AreaController::HideDesertEffect() {
  GameManager::sandStormFlag = false;
  GameManager::sandStormTime = 0;
  switchIfAny(desertEffect, false);
  mapNoiseEffect->setActive(false);
}

Sandstrom::Sandstrom() {
  // Events find the methods by these strings, so a renamed method must keep its string.
  expose("ViewMapNoise", [this] { ViewMapNoise(); });
  expose("HideMapNoise", [this] { HideMapNoise(); });
  expose("HideDesertEffect", [this] { HideDesertEffect(); });
}

void Sandstrom::ViewMapNoise() { areaController->mapNoiseEffect->setActive(true); }
void Sandstrom::HideMapNoise() { areaController->mapNoiseEffect->setActive(false); }
void Sandstrom::HideDesertEffect() { switchIfAny(areaController->desertEffect, false); }

}  // namespace VYR2
