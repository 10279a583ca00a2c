/*
 * Works out what a child inherits for drawing from its parent's state, its own placement and its
 * pose.
 */
#include "platform/render/graphic.h"

DrawState DrawState::entering(const Object& child) const {
  const Pose& pose = child.pose;
  Affine posed{pose.scale.x, 0, 0, pose.scale.y, pose.offset};
  if (pose.rotation != 0) {
    const float sin = std::sin(pose.rotation * pi / 180), cos = std::cos(pose.rotation * pi / 180);
    posed = {cos * posed.a, sin * posed.a, -sin * posed.d, cos * posed.d, posed.offset};
  }
  Color own = child.tint * pose.color;
  // Hiding is done through alpha, which children multiply in turn.
  own.a = pose.visible && child.activeSelf() ? std::clamp(own.a, 0.f, 1.f) : 0;
  return {transform * child.toParent() * posed, color * own, std::max(flash, pose.flash)};
}
