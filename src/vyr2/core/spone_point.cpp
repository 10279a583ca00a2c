/*
 * Keeps one thing present in the world and brings it back after a wait on the wall clock. The
 * spawn store holds a start time and a flag for each point. update turns a raised flag into a new
 * start time, waits until the time is due, and then creates the thing. Play outside Main pushes
 * the start time forward, so that pauses do not shorten the wait. awake builds the store's keys
 * and must run before update.
 */
#include "vyr2/core/spone_point.h"

#include <fmt/format.h>

#include "common/save_data.h"
#include "platform/core/clock.h"
#include "platform/io/text.h"
#include "platform/motion/tween.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/species/poison_gas_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/vein.h"

namespace VYR2 {
namespace {

constexpr float fadeInSeconds = 20 * Time::delta;
constexpr float gasDelay = 1, gasFadeInSeconds = 0.5f;

// "2024/3/7/9/5/0"; a text that is no moment reads as no clock.
std::optional<DateTime> readClock(const std::string& key) {
  const std::string text = SaveSponeData::GetString(key);
  const std::vector<std::string_view> parts = splitText(text, '/');
  if (parts.size() != 6) return {};
  // A part that is no number becomes -1, and `valid` then judges the moment as a whole.
  const auto part = [&](int i) { return parseInt(parts[i]).value_or(-1); };
  const DateTime moment{part(0), part(1), part(2), part(3), part(4), part(5)};
  return moment.valid() ? std::optional(moment) : std::nullopt;
}

void writeClock(const std::string& key, const DateTime& t) {
  SaveSponeData::SetString(
      key, fmt::format("{}/{}/{}/{}/{}/{}", t.year, t.month, t.day, t.hour, t.minute, t.second));
  SaveSponeData::Save();
}

void fadeIn(Object& object) {
  object.tint.a = 0;
  Tween(object).fade(object, 1, fadeInSeconds).ease(Ease::Linear);
}

void fadeInGas(Object& vent, const Ref<Object>& particles) {
  vent.tint.a = 0;
  // The particles stay off until the vent is fully visible, 1 + 0.5 = 1.5 seconds after creation.
  particles->setActive(false);
  Tween(vent)
      .wait(gasDelay)
      .fade(vent, 1, gasFadeInSeconds)
      .ease(Ease::Linear)
      .then(bind(particles, &Object::setActive, true));
}

}  // namespace

void SponePoint::awake() {
  // With `objTag` "a1" an item is named "item_a1". Its clock key ends in "a1" and its flag key in
  // "item_a1", so the flag can be found from the object's name. Changing these strings cuts a
  // point off from what is already stored.
  const auto useKeys = [this](std::string name, const char* clock, const char* flag) {
    objectName_ = name + objTag;
    clockKey_ = clock + objTag;
    flagKey_ = flag + objectName_;
  };
  if (sponeType == SponeType::Item) {
    useKeys("item_", SaveKey::itemGenerateTime, SaveKey::itemGetFlag);
  } else if (sponeType == SponeType::Enemy) {
    useKeys("enemy_", SaveKey::enemyGenerateTime, SaveKey::enemyDeathFlag);
  } else {
    useKeys("vein_", SaveKey::veinGenerateTime, SaveKey::veinGetFlag);
  }
}

void SponePoint::update() {
  if (GameManager::gameState != GameState::Main) {
    menuOpenTime += Time::delta;
    return;
  }
  // Comes before `due`, which would otherwise count the pause as waiting time.
  if (menuOpenTime > 0) moveClockByPause();
  if (sponePointState == SponePointState::None && due()) sponePointState = SponePointState::Generate;
  // Checked after `due`, so a flag left in the store wins: the state returns to None and the wait
  // begins instead of a creation.
  if (SaveSponeData::GetBool(flagKey_)) startCountdown();
  if (sponePointState == SponePointState::Generate && !_sponeObj) create();
}

void SponePoint::moveClockByPause() {
  const std::optional<DateTime> start = readClock(clockKey_);
  if (!start) return;
  // The clock counts whole seconds, and most pauses are only the fade of an area move.
  const auto seconds = static_cast<int64_t>(std::exchange(menuOpenTime, 0));
  if (seconds > 0) writeClock(clockKey_, start->plusSeconds(seconds));
}

bool SponePoint::due() const {
  const std::optional<DateTime> start = readClock(clockKey_);
  // No readable clock means due at once, as for a point that has never been used. A `sponeTime` of
  // 5 waits 300 seconds.
  return !start || static_cast<double>(DateTime::now().secondsSince(*start)) >= sponeTime * 60;
}

void SponePoint::startCountdown() {
  sponePointState = SponePointState::None;
  // Lowered so that the countdown starts only once, and before writeClock, whose Save then covers
  // both changes.
  SaveSponeData::SetBool(flagKey_, false);
  writeClock(clockKey_, DateTime::now());
}

void SponePoint::create() {
  // For a side vein this state alone prevents a second creation, because `_sponeObj` is not set on
  // that path.
  sponePointState = SponePointState::Generated;
  if (sponeType == SponeType::Vein_Side) return restoreSideVein();
  _sponeObj = sponeObj.instantiate(object().position(), object().parent());
  _sponeObj->name = objectName_;
  if (sponeType == SponeType::Enemy) return releaseCreature(*_sponeObj);
  if (sponeType == SponeType::Vein) _sponeObj->get<Vein>()->drops = drops;
  fadeIn(*_sponeObj);
}

void SponePoint::restoreSideVein() {
  // The vein already stands in the scene, so it takes the store's name here and gets its digging
  // count back instead of being instantiated.
  object().name = objectName_;
  const Ref<Vein> vein = object().get<Vein>();
  vein->maxHoriCount = vein->initMaxHoriCount;
  vein->addReach();
  fadeIn(*veinSide_image);
}

void SponePoint::releaseCreature(Object& creature) {
  const Ref<EnemyController> enemy = creature.get<EnemyController>();
  enemy->sponeArea = sponeArea;
  enemy->SetSidePosition();
  // Gas has its own fade and leaves here, so it is never turned.
  if (const auto gas = creature.get<PoisonGasController>()) return fadeInGas(creature, gas->gasParticle);
  if (object().turned) enemy->SetRightDirection();
  fadeIn(creature);
}

}  // namespace VYR2
