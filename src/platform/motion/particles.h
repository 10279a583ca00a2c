#pragma once

#include "platform/core/random.h"
#include "platform/render/graphic.h"
#include "platform/render/picture.h"

class Shape;

struct Range {
  float min = 0, max = 0;
};

struct ParticleSettings {
  Picture picture;
  Color color;
  float rate = 10;  // a second
  int burst = 0;    // at each (re)start
  float duration = 1;
  bool looping = true;
  bool prewarm = false;  // starts as if it had run for a whole life
  Range life{1, 1};
  Vec2 area;  // the box, around the object, in which they are born
  Vec2 velocityMin, velocityMax;
  Vec2 acceleration;
  Range scale{1, 1};
  float endScale = 1;                    // the factor reached at the end of a life
  Range rotation;                        // degrees; rotated particles are dear
  Range spin;                            // degrees a second
  float sway = 0;                        // sideways, in units
  float fadeIn = 0.15f, fadeOut = 0.4f;  // shares of a life
  // False: they move with the object. True: they stay where they were born.
  bool leftBehind = false;
  // For weather on the camera: they stay in the world, and wrap round `area` as the object moves.
  bool wrap = false;
};

// Restarts whenever its object is switched on.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings, int sortingOrder = 0);

  ParticleSettings settings;
  // Hears how many particles came into a watched shape in this step.
  std::function<void(Shape& shape, int count)> onEnter;

  void restart();
  void stopLooping() { settings.looping = false; }
  // No more are born until `restart`.
  void stop() { emitting_ = false; }
  void watch(Ref<Shape> shape) { watched_.push_back(std::move(shape)); }
  int count() const { return static_cast<int>(particles_.size()); }

  void onEnable() override { restart(); }
  void update() override;
  void draw(Painter& painter, const DrawState& state) const override;

 private:
  struct Particle {
    Vec2 start, velocity, origin;
    float born, life, scale, rotation, spin;
    unsigned inside;
  };

  void emit(float born);
  Vec2 placeOf(const Particle& particle, const Affine& fromWorld) const;
  void reportEntries();

  std::vector<Particle> particles_;
  std::vector<Ref<Shape>> watched_;
  RandomSource random_;
  float time_ = 0, owed_ = 0;
  bool emitting_ = true;
};
