/*
 * Emits particles and draws them, working out each one's place from its age instead of moving it
 * step by step. `restart` fills the system, `update` adds new particles, drops spent ones and
 * reports those that enter watched shapes. `placeOf` serves both the reports and `draw`, so what
 * is seen and what is reported agree.
 */
#include "platform/motion/particles.h"

#include "platform/core/clock.h"
#include "platform/render/painter.h"
#include "platform/scene/shape.h"

namespace {

uint64_t lastSeed = 0;

// The result is centred on 0: with length 10, a value of 7 becomes -3.
float wrapped(float value, float length) { return length > 0 ? std::remainder(value, length) : value; }

}  // namespace

// The seed counts up with each system built, so systems differ from each other, yet building them
// in the same order gives the same seeds again.
Particles::Particles(ParticleSettings settings, int sortingOrder)
    : settings(std::move(settings)), random_(++lastSeed) {
  this->sortingOrder = sortingOrder;
}

void Particles::restart() {
  particles_.clear();
  time_ = owed_ = 0;
  emitting_ = true;
  for (int i = 0; i < settings.burst; ++i) emit(0);
  if (!settings.prewarm) return;
  // Births are dated back over the longest life: a rate of 4 and a maximum of 2 give eight
  // particles, born from 0 to -1.75. The rate is tested before the step divides by it.
  for (float born = 0; born < settings.life.max && settings.rate > 0; born += 1 / settings.rate) emit(-born);
}

void Particles::emit(float born) {
  const auto pick = [&](Range range) { return random_.range(range.min, range.max); };
  const ParticleSettings& s = settings;
  // The braces are evaluated in order, so each random draw has a fixed place in the sequence;
  // reordering the fields changes the look for the same seed.
  particles_.push_back(
      {.start = {s.area.x * pick({-0.5f, 0.5f}), s.area.y * pick({-0.5f, 0.5f})},
       .velocity = {pick({s.velocityMin.x, s.velocityMax.x}), pick({s.velocityMin.y, s.velocityMax.y})},
       .origin = s.leftBehind || s.wrap ? object().position().xy() : Vec2{},
       .born = born,
       .life = pick(s.life),
       .scale = pick(s.scale),
       .rotation = pick(s.rotation),
       .spin = pick(s.spin),
       .inside = 0});
}

void Particles::update() {
  time_ += Time::delta;
  if (!settings.looping && time_ > settings.duration) emitting_ = false;
  if (emitting_) {
    // The fraction left over is carried on: at 0.4 a step, the third step reaches 1.2, emits one
    // and keeps 0.2.
    for (owed_ += settings.rate * Time::delta; owed_ >= 1; --owed_) emit(time_);
  }
  // Spent ones are passed over until then, which keeps a step without drawing cheap.
  if (Time::step() % 4 == 0 || !emitting_) {
    std::erase_if(particles_, [&](const Particle& p) { return time_ - p.born >= p.life; });
  }
  if (!watched_.empty()) reportEntries();
}

// In the object's own units.
Vec2 Particles::placeOf(const Particle& p, const Affine& fromWorld) const {
  const float age = time_ - p.born;
  Vec2 at = p.start + p.velocity * age + settings.acceleration * (age * age / 2);
  if (settings.sway != 0) at.x += settings.sway * std::sin(age * 1.7f + p.life * 97);
  // `origin` is a world position. Bringing it into the object's present units cancels the object's
  // moves since the birth, so the particle stays behind.
  if (settings.leftBehind || settings.wrap) at += fromWorld(p.origin);
  return settings.wrap ? Vec2{wrapped(at.x, settings.area.x), wrapped(at.y, settings.area.y)} : at;
}

void Particles::reportEntries() {
  const Affine toWorld = object().toWorld(), fromWorld = toWorld.inverse();
  for (size_t slot = 0; slot < watched_.size(); ++slot) {
    const Ref<Shape> shape = watched_[slot];
    if (!shape || !shape->running()) continue;
    const Rect box = shape->bounds();
    // Each watched shape has its own bit in a particle, so a particle counts only when it passes
    // from outside to inside.
    const unsigned bit = 1u << slot;
    int entered = 0;
    for (Particle& p : particles_) {
      const bool inside = time_ - p.born < p.life && box.contains(toWorld(placeOf(p, fromWorld)));
      entered += inside && !(p.inside & bit);
      p.inside = inside ? p.inside | bit : p.inside & ~bit;
    }
    // The callback is copied, so it may replace `onEnter` while it runs. It is called after the
    // loop over the particles, not within it.
    if (const auto report = onEnter; report && entered > 0) report(*shape, entered);
  }
}

void Particles::draw(Painter& painter, const DrawState& state) const {
  if (!settings.picture) return;
  const Affine fromWorld = object().toWorld().inverse();
  // A cloud or a streak gains nothing from fine placing, and is far cheaper without.
  constexpr float largestSpeck = 64;
  const bool speck = settings.picture.size().x <= largestSpeck;
  const float usualScale = largestScaleOf(state.transform) / pixelsPerUnit;
  // Moves the picture's origin to zero first, so that scale and spin act around that point.
  const Affine centring{1, 0, 0, 1, -settings.picture.origin()};
  for (const Particle& p : particles_) {
    const float age = time_ - p.born, share = age / p.life;
    if (share >= 1) continue;
    // The lowest of the three wins: with `fadeIn` 0.2, a share of 0.1 gives 0.5. A fade of 0
    // counts as 1, which avoids dividing by zero.
    const float fade = std::min({1.f, settings.fadeIn > 0 ? share / settings.fadeIn : 1,
                                 settings.fadeOut > 0 ? (1 - share) / settings.fadeOut : 1});
    const float scale = p.scale * mix(1, settings.endScale, share) / pixelsPerUnit;
    const float angle = (p.rotation + p.spin * age) * pi / 180;
    const float sin = scale * std::sin(angle), cos = scale * std::cos(angle);
    // The negative cosine mirrors the picture's y axis along with the rotation.
    const Affine place = state.transform * Affine{cos, sin, sin, -cos, placeOf(p, fromWorld)} * centring;
    const Color shade = state.color * color * settings.color * Color{1, 1, 1, fade};
    if (speck) {
      painter.moving(settings.picture, place, p.scale * usualScale, shade, 0);
    } else {
      painter.picture(settings.picture, place, shade, 0);
    }
  }
}
