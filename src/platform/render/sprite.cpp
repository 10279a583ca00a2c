#include "platform/render/sprite.h"

#include "platform/core/host.h"
#include "platform/render/painter.h"
#include "platform/render/picture_data.h"

namespace {

// From a drawing's pixels to the units of the object that shows it.
Affine fromPixels(Vec2 origin) {
  return {1 / pixelsPerUnit, 0, 0, -1 / pixelsPerUnit, Vec2{-origin.x, origin.y} / pixelsPerUnit};
}

DrawState stateOf(const Object& part, const Object& figure, const DrawState& figureState) {
  if (&part == &figure || !part.parent()) return figureState;
  return stateOf(*part.parent(), figure, figureState).entering(part);
}

}  // namespace

Sprite::Sprite(Picture picture, int sortingOrder) : picture(picture) { this->sortingOrder = sortingOrder; }

void Sprite::rig() {
  rigRoot_ = object().addChild("rig");
  const std::vector<Picture::Part> parts = picture.parts();
  for (const Picture::Part& part : parts) {
    Object& joint = rigRoot_->addChild(part.id, fromPixels(picture.origin())(part.picture.origin()));
    joint.setActive(!part.hidden);
    parts_.push_back({joint, part.picture});
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].parent.empty()) continue;
    const auto parent = std::ranges::find(parts, parts[i].parent, &Picture::Part::id);
    if (parent == parts.end())
      throw FatalError("assets/art/" + picture.name() + ".svg: no group " + parts[i].parent);
    Object& joint = *parts_[i].object;
    joint.setParent(parts_[parent - parts.begin()].object.get(), false);
    joint.localPosition = fromPixels(parent->picture.origin())(parts[i].picture.origin());
  }
}

Rect Sprite::localBounds() const {
  if (size != Vec2{} || !picture) return Rect::around({}, size);
  return fromPixels(picture.origin())(picture.data().frame);
}

Rect Sprite::bounds() const { return object().toWorld()(localBounds()); }

void Sprite::drawParts(Painter& painter, const DrawState& state) const {
  const float usualScale = largestScaleOf(state.transform) / pixelsPerUnit;
  for (const RigPart& part : parts_) {
    if (!part.object) continue;
    const DrawState own = stateOf(*part.object, object(), state);
    painter.moving(part.picture, own.transform * fromPixels(part.picture.origin()), usualScale, own.color,
                   own.flash);
  }
}

void Sprite::draw(Painter& painter, const DrawState& inherited) const {
  const DrawState state{inherited.transform * Affine{mirrored ? -1.f : 1.f}, inherited.color * color,
                        inherited.flash};
  if (!parts_.empty()) return drawParts(painter, state);
  if (pixels) return drawPixels(painter, *pixels, state.transform(localBounds()), state.color);
  if (!picture) return painter.fill(state.transform(localBounds()), state.color);

  Affine place = state.transform * fromPixels(picture.origin());
  if (size != Vec2{}) {
    const Vec2 pixelSize = size * pixelsPerUnit;
    place = state.transform * fromPixels(pixelSize / 2);
    if (picture.data().slice > 0) return painter.sliced(picture, pixelSize, place, state.color);
    const Rect frame = picture.data().frame;
    place =
        place * Affine{pixelSize.x / frame.w, 0, 0, pixelSize.y / frame.h} * Affine{1, 0, 0, 1, -frame.min()};
  }
  if (tiled) return painter.tiled(picture, place, state.color);
  painter.picture(picture, place, state.color, state.flash);
}
