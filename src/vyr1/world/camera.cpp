#include "vyr1/world/camera.h"

#include "common/system_script.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

constexpr Vec2 firstCameraPlace{9, 0};
constexpr float cameraDepth = -10;
constexpr float speed = 0.2f;
// How far it looks ahead of the player.
constexpr float lead = 0.2f;

void restoreLayer(Object& layer, KEY key) {
  layer.setPosition({storedPlace(key, layer.position().xy()), layer.position().z});
}

std::optional<Facing> followedFacing() {
  if (move::movemode == MoveMode::Free || move::movemode == MoveMode::ToNoppo) return move::instance->muki;
  if (playerRides()) return buggy::instance->muki;
  return std::nullopt;
}

void tellOfFirstSight(const std::string& name) {
  if (name == "background_front") tellStory(STORYKEY::firstIsekiArea, 13);
  if (name == "iBMcol") tellStory(STORYKEY::firstLookiBM, itemlist::held(ItemId::KirRecord) ? 15 : 14);
  if (name == "noppo") tellStory(STORYKEY::firstNoppoDamage, itemlist::held(ItemId::DennisRecord) ? 17 : 16);
}

}  // namespace

void cameramove::shake(float amplitude, float seconds) {
  Tween(instance->object()).value(amplitude, 0, seconds, [](float reach) { instance->joltWithin(reach); });
}

// The jolt rides on top of the following, and shakes that overlap share it, so none displaces the camera.
void cameramove::joltWithin(float reach) {
  RandomSource random(static_cast<uint64_t>(Time::step()));
  const Vec2 next = Vec2{random.range(-1.f, 1.f), random.range(-1.f, 1.f)} * reach;
  object().translate(next - std::exchange(jolt, next));
}

void cameramove::start() {
  object().setPosition({storedCamera(*currentArea(), firstCameraPlace), cameraDepth});
  restoreLayer(*back, KEY::initBack);
  restoreLayer(*front, KEY::initFront);
  setDisplay();
}

void cameramove::setDisplay() {
  const Area& area = *currentArea();
  startX = area.cameraMin;
  endX = area.cameraMax;
  setBackground(area.background);
}

void cameramove::setBackground(Background mode) {
  snowParticle->setActive(mode == Background::snow);
  snowstormParticle->setActive(mode == Background::blizzard);
  hotParticle->setActive(mode == Background::hot);
}

// The bounds are tested before a step, so the camera may pass one by a step.
void cameramove::update() {
  const std::optional<Facing> facing = followedFacing();
  if (!facing) return;
  const float target = move::instance->object().x() + sign(*facing) * lead;
  if (startX <= object().x() && object().x() > target) {
    shift(-speed);
    if (object().x() < target) shift(speed / 2);
  }
  if (endX >= object().x() && object().x() < target) {
    shift(speed);
    if (object().x() > target) shift(-speed / 2);
  }
}

void cameramove::shift(float by) {
  object().translate({by, 0});
  back->translate({by * layerDrift, 0});
  front->translate({-by * layerDrift, 0});
}

// A camera placed at a bound on arrival stands at it; one that follows passes it by less than a step.
bool cameramove::standsAtEnd(Facing side) const {
  const float x = object().x() - jolt.x;
  return side == Facing::Left ? x <= startX : x >= endX;
}

void cameramove::storePlaces() const {
  storeView(object().position().xy() - jolt, back->position().xy(), front->position().xy());
}

void cameramove::EndAppilication() {
  if (move::movemode == MoveMode::Jumping) return;
  storePlaces();
  SaveData::Save();
}

void IsRendered::update() {
  if (_isRendered) return;
  _isRendered = Camera::main()->sees(Rect::around(object().position().xy(), size));
  if (_isRendered) tellOfFirstSight(object().name);
}

}  // namespace VYR1
