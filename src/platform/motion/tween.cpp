/*
 * Plays timed sequences, counted in whole steps. The builder calls append moves to a shared track,
 * and `stepAll` then advances the tracks that still have an owner and sweeps out the rest. The
 * owner reference doubles as the running flag, so stopping and ending both just clear it. The list
 * here owns the tracks while handles refer to them weakly, so calls on a handle whose track is
 * gone do nothing.
 */
#include "platform/motion/tween.h"

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/graphic.h"

struct TweenTrack {
  using Setter = std::function<void(float)>;

  struct Move {
    int64_t start, steps;
    std::function<Setter()> begin;
    Ease ease = Ease::OutQuad;
    // Empty until the move first runs, then kept through every loop, so a repeat starts from the
    // value found on the first pass.
    Setter set = {};
    bool done = false;
  };

  Ref<Object> owner;  // cleared when it stops or ends
  std::vector<Move> moves;
  std::optional<Loop> loop;
  int64_t length = 0, elapsed = 0;
  bool joining = false, backwards = false;

  void step();
  void advance(size_t index);
};

namespace {
std::vector<std::shared_ptr<TweenTrack>> tracks;
}

void TweenTrack::advance(size_t index) {
  Move& move = moves[index];
  // Backwards, the timeline is mirrored: in a length of 10, a move at 0 lasting 4 waits until 6
  // and ends at 10.
  const int64_t time = elapsed - (backwards ? length - move.start - move.steps : move.start);
  if (move.done || time < 0) return;
  if (!move.set) move.set = move.begin();
  // A move of zero steps is done as soon as its time comes, which also keeps the next line from
  // dividing by zero.
  move.done = time >= move.steps;
  const float progress = move.done ? 1 : static_cast<float>(time) / static_cast<float>(move.steps);
  // A callback may add to this very sequence.
  const Setter set = move.set;
  set(eased(move.ease, backwards ? 1 - progress : progress));
}

void TweenTrack::step() {
  ++elapsed;
  // In time order, as neighbours meet on one step: a move of 4 steps writes its end value at step
  // 4, and the next, at its time 0, then reads its start from it. Moves that a callback adds wait
  // for the next step, and a cleared owner ends the pass.
  for (size_t i = 0, count = moves.size(); i < count && owner; ++i) advance(backwards ? count - 1 - i : i);
  if (elapsed < length) return;
  if (!loop) owner = nullptr;
  elapsed = 0;
  backwards ^= loop == Loop::Yoyo;
  for (Move& move : moves) move.done = false;
}

// Each curve runs from 0 at 0 to 1 at 1, though OutBack goes past 1 on the way: at 0.5 it gives
// about 1.088.
float eased(Ease ease, float t) {
  constexpr float overshoot = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * pi)) / 2;
    case Ease::OutBack:
      return 1 + (t - 1) * (t - 1) * ((overshoot + 1) * (t - 1) + overshoot);
  }
  return t;
}

Tween::Tween(Object& owner) {
  tracks.push_back(std::make_shared<TweenTrack>());
  tracks.back()->owner = owner;
  track_ = tracks.back();
}

Tween& Tween::append(float seconds, std::function<Setter()> begin) {
  const auto track = track_.lock();
  if (!track) return *this;
  const bool joined = std::exchange(track->joining, false) && !track->moves.empty();
  // After a move of 10 steps at 0, a joined one of 4 also starts at 0, the length stays 10, and
  // the next starts at 10.
  const int64_t start = joined ? track->moves.back().start : track->length, steps = Time::stepsFor(seconds);
  track->moves.push_back({start, steps, std::move(begin)});
  track->length = std::max(track->length, start + steps);
  return *this;
}

template <class Target, class Value, class Get, class Set>
Tween& Tween::change(Target& target, Value to, float seconds, Get get, Set set) {
  return append(seconds, [=, ref = Ref<Target>(target)]() -> Setter {
    const Value from = ref ? get(*ref) : to;
    return [=](float t) {
      if (ref) set(*ref, t == 1 ? to : mix(from, to, t));
    };
  });
}

// A tween of one field of the target.
#define CHANGE_FIELD(field, to) \
  change(                       \
      target, to, seconds, [](auto& t) { return t.field; }, [](auto& t, auto value) { t.field = value; })

Tween& Tween::moveLocal(Object& target, Vec3 local, float seconds) {
  return CHANGE_FIELD(localPosition, local);
}
Tween& Tween::moveLocalX(Object& target, float x, float seconds) { return CHANGE_FIELD(localPosition.x, x); }
Tween& Tween::scale(Object& target, Vec2 scale, float seconds) { return CHANGE_FIELD(localScale, scale); }
Tween& Tween::rotate(Object& target, float degrees, float seconds) {
  return CHANGE_FIELD(localRotation, degrees);
}
Tween& Tween::fade(Object& target, float alpha, float seconds) { return CHANGE_FIELD(tint.a, alpha); }
Tween& Tween::fade(Graphic& target, float alpha, float seconds) { return CHANGE_FIELD(color.a, alpha); }

Tween& Tween::move(Object& target, Vec3 world, float seconds) {
  return change(target, world, seconds, std::mem_fn(&Object::position), std::mem_fn(&Object::setPosition));
}

Tween& Tween::moveX(Object& target, float worldX, float seconds) {
  return change(target, worldX, seconds, std::mem_fn(&Object::x), std::mem_fn(&Object::setX));
}

Tween& Tween::moveY(Object& target, float worldY, float seconds) {
  return change(target, worldY, seconds, std::mem_fn(&Object::y), std::mem_fn(&Object::setY));
}

Tween& Tween::shake(Object& target, Vec2 amplitude, float seconds) {
  append(seconds, [=, ref = Ref<Object>(target)]() -> Setter {
    const Vec3 rest = ref ? ref->localPosition : Vec3{};
    return [=](float t) {
      RandomSource random(static_cast<uint64_t>(Time::step()));
      const Vec2 jolt{amplitude.x * random.range(-1.f, 1.f), amplitude.y * random.range(-1.f, 1.f)};
      if (ref) ref->localPosition = rest + Vec3(jolt * (1 - t));
    };
  });
  // Squaring the progress lets the jolts fade slowly at first; at 1 they vanish and the rest
  // position is restored.
  return ease(Ease::InQuad);
}

Tween& Tween::value(float from, float to, float seconds, std::function<void(float)> set) {
  return append(seconds, [=]() -> Setter { return [=](float t) { set(t == 1 ? to : mix(from, to, t)); }; });
}

Tween& Tween::wait(float seconds) {
  return value(0, 0, seconds, [](float) {});
}

Tween& Tween::then(Action action) {
  return value(0, 0, 0, [action = std::move(action)](float) { runIfSet(action); });
}

Tween& Tween::ease(Ease ease) {
  if (const auto track = track_.lock(); track && !track->moves.empty()) track->moves.back().ease = ease;
  return *this;
}

Tween& Tween::join() {
  if (const auto track = track_.lock()) track->joining = true;
  return *this;
}

Tween& Tween::loop(Loop kind) {
  if (const auto track = track_.lock()) track->loop = kind;
  return *this;
}

bool Tween::running() const {
  const auto track = track_.lock();
  return track && track->owner;
}

void Tween::stop() {
  // The track stays listed until `stepAll` sweeps, so a callback may stop tweens while the loop
  // there is running.
  if (const auto track = track_.lock()) track->owner = nullptr;
}

void Tween::stopAllOf(const Object& owner) {
  for (const auto& track : tracks) {
    if (track->owner.get() == &owner) track->owner = nullptr;
  }
}

void Tween::stepAll() {
  // By index and with a fixed count, because a callback may make a tween and so move the list's
  // storage; the new one takes its first step next time.
  for (size_t i = 0, count = tracks.size(); i < count; ++i) {
    if (tracks[i]->owner) tracks[i]->step();
  }
  std::erase_if(tracks, [](const auto& track) { return !track->owner; });
}
