/*
 * Draws an image from the first of its sources that is set: pixels, sliced picture, picture, plain
 * fill. A partial `fillAmount` shows it through a clip, so the content is cut and not squeezed.
 */
#include "platform/ui/image.h"

#include "platform/render/painter.h"
#include "platform/render/picture_data.h"

namespace {

Rect shareOf(Rect box, Image::Fill fill, float amount) {
  if (fill == Image::Fill::FromRight) box.x += box.w * (1 - amount);
  // y runs up, so a box from 0 to 100 filled 0.3 from the top keeps 70 to 100.
  if (fill == Image::Fill::FromTop) box.y += box.h * (1 - amount);
  (fill == Image::Fill::FromLeft || fill == Image::Fill::FromRight ? box.w : box.h) *= amount;
  return box;
}

Affine fitted(const Rect& frame, const Rect& box, bool stretch) {
  Vec2 scale{box.w / frame.w, box.h / frame.h};
  if (!stretch) scale.x = scale.y = std::min(scale.x, scale.y);
  // Centre goes onto centre; the minus turns the picture's downward y into the upward one of the
  // box.
  return Affine{scale.x, 0, 0, -scale.y, box.centre()} * Affine{1, 0, 0, 1, -frame.centre()};
}

}  // namespace

void Image::draw(Painter& painter, const DrawState& state) const {
  const Rect box = object().rect();
  // Written this way round, a NaN amount draws nothing either.
  if (!(fillAmount > 0) || box.w <= 0 || box.h <= 0) return;
  const Color shade = state.color * color;
  if (fillAmount < 1) painter.pushClip(state.transform(shareOf(box, fill, fillAmount)));
  if (pixels) {
    drawPixels(painter, *pixels, state.transform(box), shade);
  } else if (picture && picture.data().slice > 0) {
    painter.sliced(picture, box.size(), state.transform * Affine{1, 0, 0, -1, {box.x, box.max().y}}, shade);
  } else if (picture) {
    painter.picture(picture, state.transform * fitted(picture.data().frame, box, stretch), shade,
                    state.flash);
  } else if (solid) {
    painter.fill(state.transform(box), shade);
  }
  if (fillAmount < 1) painter.popClip();
}
