/*
 * Carries out the script steps that move, animate, place, switch or call into objects of the cast.
 * A step holds its objects as names: objectsPresent looks them all up beforehand, so the run
 * methods use what actor() returns without a test. A move takes time and by default opens the gate
 * from its tween, and a method step sets the waiting flag itself. The other steps finish before
 * they return and leave the gate to their caller.
 */
#include <fmt/core.h>
#include <fmt/format.h>

#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/story/event_manager.h"

// The steps that act on an object of the cast.
namespace VYR2 {

namespace {

// A `MoveKind` is a frame of reference and the axes that move.
enum class Reference { LocalOffset, LocalPlace, Offset, Place, Target, TargetOffset };
// The order counts here and in Reference, since a MoveKind is split by division and remainder: 7
// gives 7 / 3 = 2, Offset, and 7 % 3 = 1, X alone. A new axis or reference must keep MoveKind in
// groups of three.
enum class Axes { Both, X, Y };
constexpr int kindsPerReference = 3;

Reference referenceOf(const EventData& step) {
  return Reference(static_cast<int>(step.moveKind) / kindsPerReference);
}
Axes axesOf(const EventData& step) { return Axes(static_cast<int>(step.moveKind) % kindsPerReference); }

// For a single axis both moveX and moveY are still used; runMove puts the resting axis back
// afterwards. `from` must be in the frame that the reference means, local or world.
Vec2 destinationOf(const EventData& step, Vec2 from, Vec2 target) {
  const Vec2 given = axesOf(step) == Axes::Both ? step.moveVector : Vec2{step.moveX, step.moveY};
  switch (referenceOf(step)) {
    case Reference::LocalOffset:
    case Reference::Offset:
      return from + given;
    case Reference::Target:
      return target;
    case Reference::TargetOffset:
      return target + given;
    default:
      return given;
  }
}

// While a script moves or animates his body, the player's own step must not hold it still.
void takeOverBody(const Object& body) {
  // The controller is looked for on the parent, so this takes effect when the step names the
  // figure under the player's object. A root object has no parent to ask.
  if (!body.parent()) return;
  if (const auto player = body.parent()->get<PlayerController>())
    player->playerState = PlayerState::eventPlay;
}

// An object without an animator is a group: each figure that shows in it is animated.
void animate(const Object& target, EventData::AnimationKind kind, const std::string& name, bool value) {
  // Hidden members are passed over, and a member that has no animator is searched as a group in
  // turn. An empty group does nothing.
  const Ref<Animator> animator = target.get<Animator>();
  if (!animator) {
    for (const Object* member : target.children()) {
      if (member->activeSelf()) animate(*member, kind, name, value);
    }
    return;
  }
  // A trigger has no value, so `value` counts for the other kind alone.
  if (kind == EventData::AnimationKind::Trigger) return animator->setTrigger(name);
  animator->setBool(name, value);
}

void place(Object& target, Vec2 at, bool local) {
  // The controller keeps a position and a tap position of its own, so both are set together with
  // the object. They take world coordinates, hence a local place is treated as a world one for
  // him.
  if (const auto player = target.get<PlayerController>()) {
    player->tapPosition = player->playerPosition = at;
    local = false;
  }
  if (local) {
    target.localPosition = at;
  } else {
    target.setPosition(at);
  }
}

// Returns whether the target has this controller, so that rotate can try the next kind and then
// fall back to a plain object.
template <class Actor>
bool faceAs(const Object& target, bool left) {
  const Ref<Actor> actor = target.get<Actor>();
  if (actor) left ? actor->SetLeftDirection() : actor->SetRightDirection();
  return static_cast<bool>(actor);
}

void rotate(Object& target, Vec3 angles, bool local) {
  // Any angle about y other than 0 counts as turned; there is no partial turn.
  const bool turned = angles.y != 0;
  // The player and enemies take the facing alone: their z angle is not applied.
  if (faceAs<PlayerController>(target, turned) || faceAs<EnemyController>(target, turned)) return;
  target.localRotation = angles.z;
  if (local) {
    target.turned = turned;
  } else {
    target.setTurnedInWorld(turned);
  }
}

}  // namespace

// A name whose entry holds an empty reference counts as absent too. One absent name is enough to
// skip the whole step, and a step that names nothing passes.
bool EventManager::objectsPresent(const EventData& step) const {
  for (const std::string& name : step.objectNames()) {
    const auto member = cast.find(name);
    if (member != cast.end() && member->second) continue;
    fmt::print(stderr, "{}: step skipped, since there is no object \"{}\"\n", step.memo, name);
    return false;
  }
  return true;
}

void EventManager::runMove(const EventData& step) {
  Object& mover = actor(step.targetObject);
  takeOverBody(mover);
  // Both comparisons rely on the order of Reference: the local ones come first and the target ones
  // last.
  const bool local = referenceOf(step) <= Reference::LocalPlace;
  const bool byTarget = referenceOf(step) >= Reference::Target;
  const Vec3 from = local ? mover.localPosition : mover.position();
  // The target's position is read once, here, so the mover does not follow a target that moves
  // during the tween.
  const Vec2 to =
      destinationOf(step, from.xy(), byTarget ? actor(step.moveTargetObject).position().xy() : Vec2{});
  // With an offset of moveX 3 along X from (10, 5), `to.x` is 13 and y goes back to 5, whatever
  // moveY holds. A move to a target ends at depth 0; the others keep their depth.
  const Vec3 end{axesOf(step) == Axes::Y ? from.x : to.x, axesOf(step) == Axes::X ? from.y : to.y,
                 byTarget ? 0 : from.z};

  Tween tween(object());
  (local ? tween.moveLocal(mover, end, step.moveTime) : tween.move(mover, end, step.moveTime))
      .ease(Ease::Linear);
  // The script goes on at once while the tween plays beside the next steps.
  if (step.movedNotWaitFlag) return SetWaitingFalse();
  tween.then(gateOpener());
}

void EventManager::runAnimation(const EventData& step) {
  const Object& target = actor(step.targetObject);
  takeOverBody(target);
  animate(target, step.animationKind, step.animationName, step.animationValue);
}

void EventManager::runControlObject(const EventData& step) {
  using enum EventData::ControlObjectKind;
  if (step.controlObjectKind == None) return;
  Object& target = actor(step.targetObject);
  // A named second object makes the step relative to it: x is counted from that object and y stays
  // the target's own. With that object at 4 and an offset of -1 the spot is 3, and a target
  // standing at 5 turns left, as 3 < 5.
  const bool relative = !step.moveTargetObject.empty();
  const Vec2 spot = relative ? Vec2{actor(step.moveTargetObject).x() + step.objectPosition.x, target.y()}
                             : step.objectPosition;
  const Vec3 angles = relative ? Vec3{0, spot.x < target.x() ? EventData::halfTurn : 0} : step.objectRotation;
  switch (step.controlObjectKind) {
    case Destroy:
      return target.destroy();
    case Active:
      return target.setActive(step.activeFlag);
    case Scale:
      target.localScale = step.objectScale;
      return;
    case Rotation:
      return rotate(target, angles, step.objectLocalFlag);
    // The kinds that change the position end here. All but ChangePosition go on to animate the
    // object in its new place.
    default:
      place(target, spot, step.objectLocalFlag);
      if (step.controlObjectKind == ChangePosition) return;
      return animate(target, step.objectAnimationKind, step.objectAnimationName, step.objectAnimationValue);
  }
}

void EventManager::runChangeSortingOrder(const EventData& step) {
  // An object without a sprite is left as it is, and the script goes on.
  if (const auto sprite = actor(step.targetObject).get<Sprite>()) sprite->sortingOrder = step.setSortingOrder;
}

// SetEvent does not open the gate after this step. With methodEndFlagSetting true the script
// therefore waits until the called code opens it; with false it goes on.
void EventManager::runMethod(const EventData& step) {
  // First, since the called code may open the gate at once.
  isWaiting = step.methodEndFlagSetting;
  if (step.invokeType == EventData::InvokeType::SetMethod) {
    for (const BoundCall& call : step.method) actor(call.object).call(call.method);
    return;
  }
  // Each component that exposes the name is invoked, so a name shared by two components runs
  // twice. A name that none exposes does nothing.
  for (const auto& component : actor(step.targetObject).components()) {
    if (component->exposes(step.methodName)) component->invoke(step.methodName, 0);
  }
}

// Empty names are dropped, since a step may leave either object out. A name may appear twice,
// which only repeats the lookup.
std::vector<std::string> EventData::objectNames() const {
  std::vector<std::string> names{targetObject, moveTargetObject};
  for (const BoundCall& call : method) names.push_back(call.object);
  std::erase(names, "");
  return names;
}

}  // namespace VYR2
