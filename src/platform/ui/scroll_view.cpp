/*
 * Scrolls by offset, with setOffset() as the one place that limits it and moves content and thumb.
 * Dragging feeds a smoothed velocity, which update() lets run out after release.
 */
#include "platform/ui/scroll_view.h"

float ScrollView::range() const { return content ? std::max(0.f, content->size.y - object().size.y) : 0; }

void ScrollView::setOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, range());
  const Rect box = object().rect();
  if (content) content->localPosition.y = box.max().y + offset_;
  if (!thumb) return;
  thumb->setActive(range() > 0);
  // Without this, the division by range() below would be by zero.
  if (range() <= 0) return;
  // A box of 200 over content of 800 gives a thumb of 50; at offset 300 of 600 it sits 75 below
  // the top.
  thumb->size.y = box.h * box.h / content->size.y;
  thumb->localPosition.y = box.max().y - thumb->size.y / 2 - (box.h - thumb->size.y) * offset_ / range();
}

void ScrollView::pointerDown(Vec2 at) {
  dragging_ = true;
  lastY_ = at.y;
  velocity_ = 0;
}

void ScrollView::pointerHeld(Vec2 at) {
  const float moved = at.y - std::exchange(lastY_, at.y);
  velocity_ = mix(velocity_, moved, 0.5f);
  setOffset(offset_ + moved);
}

void ScrollView::update() {
  constexpr float glide = 0.9f, still = 0.2f;
  if (dragging_) return;
  velocity_ = std::abs(velocity_) < still ? 0 : velocity_ * glide;
  setOffset(offset_ + velocity_);
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = 0;
}
