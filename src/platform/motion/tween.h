#pragma once

#include "platform/scene/object.h"

class Graphic;
struct TweenTrack;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };
enum class Loop { Restart, Yoyo };

float eased(Ease ease, float t);

// A handle to a timed sequence, which plays from the moment that it is made:
//   Tween(object()).moveX(door, 3, 1).ease(Ease::Linear).join().fade(door, 0, 1).wait(2).then(done);
// Each move takes its start value when its turn comes. The sequence dies silently with its owner, runs on
// while the owner is inactive, and passes over a target that is gone.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Object& owner);

  Tween& move(Object& target, Vec3 world, float seconds);
  Tween& moveX(Object& target, float worldX, float seconds);
  Tween& moveY(Object& target, float worldY, float seconds);
  Tween& moveLocal(Object& target, Vec3 local, float seconds);
  Tween& moveLocalX(Object& target, float localX, float seconds);
  Tween& scale(Object& target, Vec2 scale, float seconds);
  Tween& rotate(Object& target, float degrees, float seconds);
  // The group alpha of an object, or the alpha of one sprite, image or label.
  Tween& fade(Object& target, float alpha, float seconds);
  Tween& fade(Graphic& target, float alpha, float seconds);
  // Jitters around the local position, ever less, and ends where it began.
  Tween& shake(Object& target, Vec2 amplitude, float seconds);
  Tween& value(float from, float to, float seconds, std::function<void(float)> set);
  Tween& wait(float seconds);
  // Runs when all that stands before it has ended.
  Tween& then(Action action);

  // Of the move added last. The default is quadratic out.
  Tween& ease(Ease ease);
  // The next move starts together with the last one.
  Tween& join();
  // Repeats the whole sequence without end.
  Tween& loop(Loop kind = Loop::Restart);

  bool running() const;
  // Stops where it is; no further callback runs.
  void stop();
  static void stopAllOf(const Object& owner);

  static void stepAll();

 private:
  using Setter = std::function<void(float)>;
  Tween& append(float seconds, std::function<Setter()> begin);
  template <class Target, class Value, class Get, class Set>
  Tween& change(Target& target, Value to, float seconds, Get get, Set set);

  std::weak_ptr<TweenTrack> track_;
};
