/*
 * Decides in each update whether the player acts, is held or is dead. When the game is in Main and
 * nothing holds him, walk() takes a step and Attack() picks a clip; checkDeath() follows in every
 * case, and hold() then pins him unless a script is playing him. playerPosition is what he is
 * steered by and the object is set from it, so code that moves him must change both, as stopAt()
 * does, or the next step puts him back. Contacts arrive separately and set flags on GameManager,
 * stop him at a barrier or burst a bullet.
 */
#include "vyr2/actors/player_controller.h"

#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/scene/shape.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/start_order.h"
#include "vyr2/core/stop_point.h"
#include "vyr2/items/item.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {
namespace {

constexpr float damageSeconds = 0.5f, bulletHitSeconds = 2;
bool inState(GameState state) { return GameManager::gameState == state; }

// A chip that fells him turns him on his companion, if one is there.
bool deathIsHijack() {
  const Buddy buddy = GameManager::followBuddy;
  // Anik counts as a companion only until DEAD_ANIK is set; any other companion is taken without a
  // check.
  if (LifeManager::damageType != DamageType::Chip || buddy == Buddy::None) return false;
  return buddy != Buddy::Anik || !EventManager::CheckFlag(EventFlagList::DEAD_ANIK);
}

}  // namespace

PlayerController::PlayerController() { order = StartOrder::player; }

void PlayerController::Init() {
  SavePlayerStatus& saved = GameManager::savePlayerStatus;
  // Restored as it was, a held state would keep update() from walking and attacking until
  // something ended it. saved is a reference, so the stored status changes too.
  if (isHeld(saved.playerState)) saved.playerState = PlayerState::stay;
  playerState = saved.playerState;
  object().setPosition(saved.playerPosition);
  face(saved.playerDirection);
  // With the target equal to the position he starts out standing.
  tapPosition = playerPosition = saved.playerPosition.xy();
  initPositionY = playerPosition.y;
  SetAnimation("move", false);
  gage->object().setActive(false);
}

bool PlayerController::isHeld(PlayerState state) {
  return state == PlayerState::canNotMove || state == PlayerState::canNotMove_damaged ||
         state == PlayerState::vein;
}

bool PlayerController::slowed() const {
  return !GameManager::seaAnemone_adhesionList.empty() || !GameManager::snails_adhesionList.empty();
}

void PlayerController::SetAnimation(std::string_view anim, bool flag) { animator->setBool(anim, flag); }

void PlayerController::face(PlayerDirection direction) {
  playerDirection = direction;
  character->turned = direction == PlayerDirection::left;
}

void PlayerController::SetDamageAnimation() {
  SetAnimation("damage", true);
  after(damageSeconds, [this] { EndDamageAnimation(); });
}

void PlayerController::update() {
  const bool acts = inState(GameState::Main) && !isHeld(playerState);
  // A scripted player is neither walked nor held, so that hold() does not put him back while a
  // script moves him.
  const bool scripted = !inState(GameState::Main) && playerState == PlayerState::eventPlay;
  if (acts) {
    walk();
    Attack();
    SetAnimation("stop", false);
  }
  // acts was settled before this call, so if he was acting when he dies, hold() first runs in the
  // next update.
  checkDeath();
  if (!acts && !scripted) hold();
  gage->setValue(static_cast<float>(GameManager::playerGageValue));
}

void PlayerController::walk() {
  if (Input::held()) {
    const auto aim = finger_.target();
    // The finger is down but gives no target. Resetting tapPosition keeps him from resuming the
    // old walk when it is lifted.
    if (!aim) {
      tapPosition = playerPosition;
      return halt();
    }
    tapPosition = besidePressedPoint(*aim);
  } else if (finger_.liftedAHold()) {
    // Lifting after a hold stops him where he is. After a short tap the target stays, and he walks
    // on to it.
    tapPosition.x = playerPosition.x;
  }
  const float toGo = tapPosition.x - playerPosition.x;
  if (toGo == 0) return halt();
  SetAnimation("move", true);
  playerState = PlayerState::move;
  face(toGo > 0 ? PlayerDirection::right : PlayerDirection::left);
  // Slowed, the default speed of 0.1 becomes 0.05 a step.
  const float step = slowed() ? moveSpeed / 2 : moveSpeed;
  playerPosition.x = stepToward(playerPosition.x, tapPosition.x, step);
  if (GameManager::area == AreaList::UnderGroundArea1) followSlope();
  object().setPosition(playerPosition);
}

// A tap on someone, or on something to look at, from afar brings him up beside it, not into it.
Vec2 PlayerController::besidePressedPoint(Vec2 aim) const {
  const Hit pressed = Pointer::meant();
  if (!pressed || !pressed.object->getInParents<EventPoint>()) return aim;
  // He stops on the side he comes from: for a thing at x 5 he goes to 3.6 from the left and to 6.4
  // from the right.
  const float x = pressed.object->get<Shape>()->bounds().centre().x;
  return {x + (playerPosition.x < x ? -meetingDistance : meetingDistance), aim.y};
}

// His height follows from his x, so that short steps can never lift him off the ramp or sink him into it.
void PlayerController::followSlope() {
  const Vec3 foot = slopeDown->position(), top = slopeUp->position();
  // The share of the ramp behind him, from 0 to 1. With the foot at (10, 0) and the top at (20,
  // 5), x 14 gives 0.4 and a height of 2. The clamp keeps him level beyond either end; the two x
  // must differ.
  const float climbed = std::clamp((playerPosition.x - foot.x) / (top.x - foot.x), 0.f, 1.f);
  initPositionY = playerPosition.y = mix(foot.y, top.y, climbed);
}

void PlayerController::halt() {
  SetAnimation("move", false);
  playerState = PlayerState::stay;
}

// Dropping the walk target keeps him from setting off for an old one when he is released.
void PlayerController::hold() {
  tapPosition = playerPosition;
  object().setPosition(playerPosition);
  for (const char* motion : {"move", "attack1", "attack2", "attack3"}) SetAnimation(motion, false);
  // This runs in each update while he digs, so the pickaxe clip must be spared in the vein state.
  if (playerState != PlayerState::vein) SetAnimation("pickel", false);
  if (playerState == PlayerState::canNotMove) SetAnimation("stop", true);
}

void PlayerController::checkDeath() {
  // GameOver is among these states, so the game over below is not started again in the next
  // update.
  if (inState(GameState::Event) || inState(GameState::GameOver) || inState(GameState::AreaChange)) return;
  const bool dead = GameManager::life <= 0;
  SetAnimation("death", dead);
  // In the Ending the death clip shows, but nothing follows from it.
  if (!dead || inState(GameState::Ending)) return;
  tapPosition = playerPosition = object().position().xy();
  // The hijack's event takes the place of the game over.
  if (deathIsHijack()) return end6Event->PlayEvent();
  GameManager::gameState = GameState::GameOver;
  gameOverManager->GameOver();
}

void PlayerController::OnSubTriggerStay2D(Object& collision) {
  if (collision.tag == "poisonPool") {
    GameManager::poisonDamageFlag = true;
  } else if (collision.tag == "waterPool") {
    GameManager::detoxificationFlag = true;
  } else if (const Ref<StopPoint> barrier = StopPoint::of(collision)) {
    stopAt(*barrier);
  } else if (collision.tag == "EventEnergyBullet" && AttackEffect::aimedAt(collision, *character)) {
    AttackEffect::burst(collision, hitEffect_energyBullet, bulletHitSeconds);
  }
}

void PlayerController::stopAt(const StopPoint& barrier) {
  if (!barrier.appliesTo(StopPoint::StopObjectType::Player) || !barrier.stops(playerPosition.x)) return;
  // The walk target moves to the barrier too, or the next walk() would push him on toward the old
  // one.
  tapPosition.x = playerPosition.x = barrier.x();
  object().setX(barrier.x());
  halt();
}

void PlayerController::OnSubTriggerExit2D(Object& collision) {
  if (collision.tag == "poisonPool") GameManager::poisonDamageFlag = false;
}

}  // namespace VYR2
