/*
 * Evaluates animation tracks at a moment in time. `timeWithin` turns a state's running time into a
 * track's own time, which `poseAt` and `frameAt` then look up among the keys.
 */
#include "platform/motion/animation_controller.h"

namespace {

using Curve = AnimationTrack::Curve;

template <class Value>
auto keyAfter(const Keys<Value>& keys, float time) {
  // The comparison is strict, so a key counts as reached at exactly its own time. The search
  // relies on keys sorted by time.
  return std::ranges::find_if(keys, [&](const auto& key) { return key.first > time; });
}

template <class Value>
Value sample(const Keys<Value>& keys, float time, Curve curve, Value atRest) {
  if (keys.empty()) return atRest;
  const auto next = keyAfter(keys, time);
  if (next == keys.begin()) return next->second;
  const auto last = next - 1;
  if (next == keys.end() || curve == Curve::Step) return last->second;
  // `last` is at or before `time` and `next` is after it, so the divisor is above zero. Smooth
  // easing turns a `t` of 0.25 into 0.15625.
  const float t = (time - last->first) / (next->first - last->first);
  return mix(last->second, next->second, curve == Curve::Smooth ? t * t * (3 - 2 * t) : t);
}

}  // namespace

Pose AnimationTrack::poseAt(float time, bool visibleAtRest) const {
  const auto value = [&](Channel channel, float atRest) {
    return sample(channels[channel], time, curve, atRest);
  };
  return {.offset = {value(X, 0), -value(Y, 0)},
          .rotation = -value(Rotation, 0),
          .scale = Vec2{value(ScaleX, 1), value(ScaleY, 1)} * value(Scale, 1),
          .color = sample(tint, time, curve, Color{}).withAlpha(value(Alpha, 1)),
          .flash = value(Flash, 0),
          .visible = sample(channels[Show], time, Curve::Step, visibleAtRest ? 1.f : 0.f) != 0};
}

Picture AnimationTrack::frameAt(float time) const {
  if (frames.empty()) return {};
  const auto next = keyAfter(frames, time);
  return (next == frames.begin() ? next : next - 1)->second;
}

float AnimationClip::timeWithin(float time, const AnimationTrack& track) const {
  time -= track.lag;
  // `floor` also wraps negative times: with length 1, time 0.1 and lag 0.3, the result is 0.8.
  // Without looping, the time stays at -0.2 and the first key holds.
  return loop ? time - length * std::floor(time / length) : time;
}

int AnimationController::indexOf(std::string_view parameter) const {
  const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}
