#pragma once

#include "platform/ui/control.h"

// Slides `content`, whose pivot is its top, up and down within its own box, by drag or by wheel.
class ScrollView : public Control {
 public:
  Ref<Object> content;
  Ref<Object> thumb;  // optional

  // How far the content is pulled up.
  float offset() const { return offset_; }
  void setOffset(float offset);
  float range() const;
  void scrollToTop() { setOffset(0); }

  bool keepsDrags() const override { return true; }
  void pointerDown(Vec2 at) override;
  void pointerHeld(Vec2 at) override;
  void pointerUp() override { dragging_ = false; }
  void update() override;
  void onDisable() override;

 private:
  float offset_ = 0, lastY_ = 0, velocity_ = 0;
  bool dragging_ = false;
};
