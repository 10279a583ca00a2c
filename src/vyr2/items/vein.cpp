/*
 * Runs a vein that is dug while its button is held within reach. Contact sets a mark that update
 * consumes, so the button hides and the stroke ends as soon as contact stops. Holding the button
 * fills a gauge; each full gauge makes one attempt to dig, and the vein breaks when its digs run
 * out. The gauge value is mirrored in GameManager, which other veins write as well.
 */
#include "vyr2/items/vein.h"

#include "common/sliding_button.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/shape.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/drop_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/gathering.h"
#include "vyr2/items/item_log.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

using BuggyState = BuggyController::BuggyState;

constexpr Vec2 reach{3, 3};
constexpr int yieldPercent = 90;
// On foot, the clip of the pickaxe makes the sound.
constexpr int stepsPerBuggyStroke = 25;
constexpr float fadeSeconds = 20 / 60.f;
// A drop that the bag refuses falls from the vein's heart, by 8 to 12 tenths.
constexpr float heartHeight = 1;
constexpr float scatterOffsets[] = {-1, -0.5f, -0.2f, 0, 0.2f, 0.5f, 1};

bool travellerIsHeld() {
  if (!GameManager::playerIsRiding()) return playerIsHeld();
  const BuggyState state = GameManager::targetBuggy->buggyState;
  return state == BuggyState::canNotMove || state == BuggyState::canNotMove_damaged;
}

}  // namespace

void Vein::addReach() { object().add<Shape>(reach, Vec2{0, reach.y / 2}); }

void Vein::onContactStay(Object& other) {
  if (maxHoriCount <= 0 || !isTraveller(other)) return;
  touched = true;
  if (kind == Kind::road) return slideIn(*buttonAnimation);
  // The button appears on the traveller's side of the vein, and the opposite one slides away.
  const bool onTheRight = object().x() < other.x();
  slideOut(*buttonAnimation, onTheRight ? "L" : "R");
  slideIn(*buttonAnimation, onTheRight ? "R" : "L");
}

void Vein::update() {
  // Reads the mark and clears it at once, so contact must set it again before the next update.
  if (!std::exchange(touched, false)) return HideButton();
  if (GameManager::gameState != GameState::Main) return PickelButtonUp();
  // Taking the larger value keeps a vein with an empty gauge from overwriting one that is being
  // dug.
  GameManager::playerGageValue = std::max(GameManager::playerGageValue, gageValue);
}

void Vein::HideButton() {
  for (const char* side : {"", "R", "L"}) slideOut(*buttonAnimation, side);
  PickelButtonUp();
}

void Vein::PickelButtonDown() {
  if (maxHoriCount <= 0) return;
  // Losing contact, leaving the main state or being held ends the stroke, and the partly filled
  // gauge is lost.
  if (!touched || GameManager::gameState != GameState::Main || travellerIsHeld()) return PickelButtonUp();
  ++gageValue;
  swing();
  if (gageValue < Default::maxGageValue) return;
  GameManager::playerGageValue = gageValue = 0;
  dig();
  if (maxHoriCount <= 0) breakUp();
}

void Vein::swing() {
  showDigging(true);
  if (GameManager::playerIsRiding()) {
    GameManager::targetBuggy->buggyState = BuggyState::vein;
    GameManager::targetBuggy->SetAnimation("run", false);
    // Sounds at gauge values 25, 50, 75 and so on.
    if (gageValue % stepsPerBuggyStroke == 0) SEController::SetSE(Sound::Pickaxe);
  } else {
    thePlayer().swingPickaxeAt(object());
  }
}

void Vein::PickelButtonUp() {
  // HideButton comes here on every update without contact. Unless this vein is being dug, it must
  // leave the shared gauge and the player's pickaxe alone, as another vein may be using them.
  if (!digging || !GameManager::targetPlayer) return;
  GameManager::playerGageValue = gageValue = 0;
  showDigging(false);
  thePlayer().lowerPickaxe();
}

void Vein::showDigging(bool on) {
  digging = on;
  gatheringGauge().setActive(on);
  picture->get<Animator>()->setBool("dig", on);
}

void Vein::dig() {
  // The upper bound is exclusive, so the roll is 1 to 100 and 91 to 100 find nothing, yet still
  // cost a dig. If rollDrop gives no drop, no dig is spent.
  if (Random::range(1, 101) > yieldPercent) {
    --maxHoriCount;
    ItemLog::SetLogItem(ItemList::None3);
  } else if (const Drop* drop = rollDrop(drops)) {
    --maxHoriCount;
    yield(*drop);
  }
}

void Vein::yield(const Drop& drop) {
  const ItemList result = ItemManager::AddBagItem(drop.kind, 1);
  SEController::SetSE(Sound::PickUp);
  ItemLog::SetLogItem(result);
  // Any kind other than the one offered means the bag did not take it, so it falls to the ground
  // instead.
  if (result != drop.kind) scatter(drop);
  if (result == ItemList::Stone) countStone();
}

void Vein::scatter(const Drop& drop) {
  const float x = scatterOffsets[Random::range(0, static_cast<int>(std::size(scatterOffsets)))];
  // The height ends between 1 - 0.8 = 0.2 above the vein's position and 1 - 1.2 = 0.2 below it.
  const float y = heartHeight - static_cast<float>(Random::range(8, 13)) / 10;
  drop.dropItem.instantiate(object().position() + Vec3{x, y}).add<DropController>();
}

void Vein::breakUp() {
  HideButton();
  // Without its shape the vein gets no more contact, so its button cannot return during the fade.
  // Only a road vein is destroyed afterwards; a side vein's object stays.
  object().get<Shape>()->remove();
  markGone(SaveKey::veinGetFlag, object());
  Tween(object()).fade(*picture, 0, fadeSeconds).ease(Ease::Linear).then([this] {
    if (kind == Kind::road) object().destroy();
  });
}

}  // namespace VYR2
