/*
 * Runs a controller's state machine on an object and writes the resulting poses to its parts.
 * `stepAll` drives each enabled animator: it may take one transition, then advances time, fires
 * events and runs behaviours. Poses are worked out apart from that, in `poseAll`, except that
 * animators on a canvas also pose at every step. Parts are looked up once, at the first pose, and
 * the bindings are kept from then on.
 */
#include "platform/motion/animator.h"

#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/core/random.h"
#include "platform/motion/animation_controller.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

struct Animator::Binding {
  std::string part;
  Ref<Object> target;
  float unitsPerPixel;
  // A part that starts switched off but that a clip shows: it is switched on, and hidden by its pose.
  bool hiddenAtRest = false;
};

namespace {

constexpr int crossFadeSteps = 6;
// Time is a sum of sixtieths, which can fall a hair short of a key.
constexpr double slack = 1e-4;

std::vector<Ref<Animator>> animators;
RandomSource phases(7);

// Visibility can't be blended, so the new state's applies at once. Plain floats need `::mix`
// because this overload hides the global ones, while the other types find theirs through their
// arguments.
Pose mix(const Pose& a, const Pose& b, float t) {
  return {mix(a.offset, b.offset, t), ::mix(a.rotation, b.rotation, t), mix(a.scale, b.scale, t),
          mix(a.color, b.color, t),   ::mix(a.flash, b.flash, t),       b.visible};
}

void showFrame(Object& target, Picture frame) {
  if (const auto sprite = target.get<Sprite>()) sprite->picture = frame;
  if (const auto image = target.get<Image>()) image->picture = frame;
}

// The nearest ancestor with either component decides, starting at the object itself: below a
// sprite it is no widget, even if a canvas lies further up.
bool isWidget(const Object& object) {
  for (const Object* above = &object; above; above = above->parent()) {
    if (above->get<Sprite>()) return false;
    if (above->get<Canvas>()) return true;
  }
  return false;
}

}  // namespace

Animator::Animator(std::string_view controller) : controller_(AnimationController::load(controller)) {
  restart();
}

Animator::~Animator() = default;

void Animator::setInt(std::string_view name, int value) {
  if (const int index = controller_.indexOf(name); index >= 0) parameters_[index] = value;
}

int Animator::getInt(std::string_view name) const {
  const int index = controller_.indexOf(name);
  return index < 0 ? 0 : parameters_[index];
}

bool Animator::hasParameter(std::string_view name) const { return controller_.indexOf(name) >= 0; }
const std::string& Animator::state() const { return clip_->name; }
float Animator::length() const { return clip_->length; }
float Animator::normalisedTime() const { return static_cast<float>(time_ / clip_->length); }

void Animator::play(std::string_view state, float normalisedTime) {
  const auto found = controller_.clips.find(state);
  if (found == controller_.clips.end())
    return Host::warn(object().name + " has no clip " + std::string(state));
  enter(found->second);
  // `enter` has just set the old clip for a cross-fade and put the time to 0, so both are
  // overwritten after it. A `normalisedTime` of 1.5 in a clip of length 2 starts at 3.
  previous_ = nullptr;
  time_ = normalisedTime * clip_->length;
}

void Animator::addBehaviour(std::string state, std::function<void(Animator&)> behaviour) {
  behaviours_.emplace_back(std::move(state), std::move(behaviour));
}

void Animator::onEnable() {
  animators.emplace_back(this);
  onCanvas_ = isWidget(object());
  if (onCanvas_) pose();
}

void Animator::onDisable() {
  for (Ref<Animator>& entry : animators) {
    // The entry is emptied, not erased, because this can run inside `stepAll`, where erasing would
    // shift the entries still to come. `stepAll` drops the empty ones at its end.
    if (entry.get() == this) entry = nullptr;
  }
  // Disabling the component alone, on an object that stays active, keeps the state and parameters.
  if (!object().active()) restart();
}

void Animator::restart() {
  parameters_.assign(controller_.parameters.size(), 0);
  play(controller_.start);
}

void Animator::enter(const AnimationClip& clip) {
  previous_ = std::exchange(clip_, &clip);
  // The old clip is frozen at the moment it was left, including its own phase, so this has to come
  // before `phase_` is replaced.
  previousTime_ = static_cast<float>(std::exchange(time_, 0)) + phase_;
  phase_ = clip.randomPhase ? phases.range(0.f, clip.length) : 0;
  steps_ = 0;
}

void Animator::takeTransition() {
  const auto holds = [&](const auto& test) { return (getInt(test.parameter) == test.value) == test.equal; };
  for (const AnimationTransition& way : controller_.transitions) {
    // A transition from any state doesn't re-enter the current one. One that lists its states can,
    // if `to` is among them.
    const bool leaves = way.from.empty() ? way.to != state() : std::ranges::count(way.from, state()) > 0;
    if (!leaves || (way.atEnd && time_ + slack < clip_->length)) continue;
    if (!std::ranges::all_of(way.conditions, holds)) continue;
    for (const auto& test : way.conditions) {
      const int index = controller_.indexOf(test.parameter);
      // Triggers are used up only by the transition that is taken; one that is set but leads
      // nowhere yet stays set.
      if (controller_.parameters[index].trigger) parameters_[index] = 0;
    }
    return enter(controller_.clips.at(way.to));
  }
}

void Animator::fireEvents(double from, double to) {
  // An event's method may change the state, so the loop holds on to the clip it began with.
  const AnimationClip* clip = clip_;
  for (const auto& [time, method] : clip->events) {
    // Finds the latest pass of the event: with length 1, an event at 0.25 and `to` at 1.3, one
    // loop is added and it falls at 1.25.
    const double loops = clip->loop ? std::max(0., std::floor((to + slack - time) / clip->length)) : 0;
    const double at = time + loops * clip->length;
    // Both ends shift by the same slack, so one step's window ends where the next begins and an
    // event on the border fires once.
    if (at > from + slack && at <= to + slack) (eventTarget ? *eventTarget : object()).call(method);
  }
}

void Animator::step() {
  takeTransition();
  // A state entered at time 0 starts its first window at -1, or an event at 0 would never fall
  // inside it.
  const double from = steps_++ == 0 && time_ == 0 ? -1 : time_;
  time_ += double{speed} / Time::stepsPerSecond;
  fireEvents(from, time_);
  for (size_t i = 0; i < behaviours_.size() && running(); ++i) {
    // The pair is copied, so a behaviour can add others while it runs without invalidating itself.
    if (const auto [name, behaviour] = behaviours_[i]; name.empty() || inState(name)) behaviour(*this);
  }
  if (onCanvas_) pose();
}

void Animator::stepAll() {
  // The count is taken first, so animators enabled during this pass wait for the next one.
  for (size_t i = 0, count = animators.size(); i < count; ++i) {
    if (Animator* animator = animators[i].get()) animator->step();
  }
  std::erase(animators, nullptr);
}

void Animator::bindTargets() {
  std::map<std::string, bool> shownByClip;
  for (const auto& [name, clip] : controller_.clips) {
    for (const auto& [part, track] : clip.tracks)
      shownByClip[part] |= !track.channels[AnimationTrack::Show].empty();
  }
  const auto sprite = object().get<Sprite>();
  Object& figure = sprite && sprite->rigRoot() ? *sprite->rigRoot() : object();
  for (const auto& [part, shown] : shownByClip) {
    Ref<Object> target = part == "." ? Ref<Object>(figure) : figure.findChild(part);
    if (!target) target = object().findChild(part);
    if (!target) continue;
    // Only a part without components inside a separate rig may be switched on here. Any other
    // inactive part is left off.
    const bool plain = target->components().empty() && target->isWithin(figure) && &figure != &object();
    const bool hidden = shown && plain && !target->activeSelf();
    if (hidden) target->setActive(true);
    bindings_.push_back({part, target, isWidget(*target) ? 1 : 1 / pixelsPerUnit, hidden});
  }
}

Pose Animator::poseOf(const Binding& binding, const AnimationClip& clip, float time) const {
  const auto found = clip.tracks.find(binding.part);
  if (found == clip.tracks.end()) return {.visible = !binding.hiddenAtRest};
  const AnimationTrack& track = found->second;
  const float within = clip.timeWithin(time, track);
  // During a cross-fade `pose` evaluates the old clip after the current one, so without the clip
  // check the old frame would win.
  if (const Picture frame = track.frameAt(within); frame && &clip == clip_) showFrame(*binding.target, frame);
  Pose pose = track.poseAt(within, !binding.hiddenAtRest);
  pose.offset = pose.offset * binding.unitsPerPixel;
  return pose;
}

void Animator::pose() {
  if (!std::exchange(bound_, true)) bindTargets();
  for (const Binding& binding : bindings_) {
    if (!binding.target) continue;
    Pose now = poseOf(binding, *clip_, static_cast<float>(time_) + phase_);
    if (previous_ && steps_ < crossFadeSteps) {
      Pose before = poseOf(binding, *previous_, previousTime_);
      // Turns the short way round: from 350 to 10 the difference of 340 becomes -20, so the blend
      // runs from -10 to 10.
      before.rotation = now.rotation + std::remainder(before.rotation - now.rotation, 360.f);
      before.flash = now.flash;
      // `steps_` is 1 after the first step of a state, so the shares run from 1/6 to 5/6.
      now = mix(before, now, static_cast<float>(steps_) / crossFadeSteps);
    }
    binding.target->pose = now;
  }
}

void Animator::poseAll() {
  for (size_t i = 0; i < animators.size(); ++i) {
    if (animators[i]) animators[i]->pose();
  }
}
