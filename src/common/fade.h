#pragma once

#include "platform/render/graphic.h"

// The cover itself. It keeps taps from the controls below while it shows.
class FadeMask : public Graphic {
 public:
  float Range() const { return range_; }
  // 0 is clear, 1 fully covered.
  void SetRange(float range);

  void draw(Painter& painter, const DrawState& state) const override;

 private:
  float range_ = 0;
};

// Covers ("in") or uncovers ("out") the screen by a fixed step a frame, then runs a callback once.
// A call replaces any fade under way, with its callback.
class Fade : public Component {
 public:
  enum class Mode { Idle = 0, Covering = 1, Uncovering = 2 };

  Mode mode = Mode::Idle;
  float cutoutRange = 0;

  void FadeIn(float step, Action done = {});
  void FadeOut(float step, Action done = {});

  void awake() override;
  void start() override;
  void update() override;

 private:
  void finish(float range);

  Ref<FadeMask> fade;
  Action action;
  float fadenum = 0;
};
