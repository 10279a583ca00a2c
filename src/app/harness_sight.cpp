/*
 * Works out what a player could see and tap right now, and answers the harness's questions by name
 * or text. Widgets and field points both end in `seenAt`, which probes a few points of an
 * on-screen box and keeps the first that a tap would reach; they differ in how the box is found
 * and how reach is tested. The results are built afresh from the scene at each call.
 */
#include "app/harness.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/shape.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"

namespace {

// Depth first: an object's own label wins over its children's, and an earlier child's over a later
// one's. An inactive object hides the text of everything below it.
std::string textOf(const Object& object) {
  if (!object.activeSelf()) return {};
  if (const auto label = object.get<Label>(); label && !label->text.empty()) return withoutTags(label->text);
  for (const Object* child : object.children()) {
    if (std::string text = textOf(*child); !text.empty()) return text;
  }
  return {};
}

// Shares of the box's width and height. The middle comes first, so a tap lands there if it can;
// the others, 15% in from the corners, find the free part of a box that is partly covered.
constexpr Vec2 shares[] = {{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}, {0.85f, 0.15f}};

// `box` is from the lower left. Nothing if every point tried is cut off or lies under something else, unless
// `coveredToo`.
std::optional<VisibleControl> seenAt(const Rect& box, const std::function<bool(Vec2)>& reaches,
                                     bool coveredToo, VisibleControl seen) {
  if (box.w <= 0 || box.h <= 0) return std::nullopt;
  const auto found = std::ranges::find_if(shares, [&](Vec2 share) {
    return reaches({box.x + box.w * share.x, box.y + box.h * share.y});
  });
  if (found == std::end(shares) && !coveredToo) return std::nullopt;
  // With nothing reachable, the middle still serves as the tap point.
  const Vec2 share = found == std::end(shares) ? shares[0] : *found;
  // Turns the box over to count from the top. If the height is 640, a box at y 100 that is 50 high
  // gets its top at 490, and its middle a tap point at 515.
  seen.box = {box.x, Screen::height - box.max().y, box.w, box.h};
  seen.tapPoint = {box.x + box.w * share.x, Screen::height - box.y - box.h * share.y};
  seen.covered = found == std::end(shares);
  return seen;
}

std::optional<VisibleControl> describe(Control& control, bool coveredToo) {
  // A control that doesn't answer taps now is left out even with `coveredToo`.
  const auto placement =
      control.tappable() && control.interactable ? Placement::of(control.object()) : std::nullopt;
  if (!placement) return std::nullopt;
  // Only the part inside the clip is probed, so a control scrolled wholly out of its pane leaves
  // an empty box, which `seenAt` drops.
  return seenAt(placement->toScreen(control.object().rect()).within(placement->clip),
                [&](Vec2 point) { return controlAt(point) == &control; }, coveredToo,
                {control.object().name, textOf(control.object()), {}, {}, &control.object(), "control"});
}

// A tap point of the field goes by its parent's name too: there are many arrows.
std::string nameOf(const Object& object) {
  const Object* parent = object.parent();
  return parent && parent->name != object.name ? parent->name + "/" + object.name : object.name;
}

// The shapes meant to be tapped that a camera on the screen shows, in the order they were made.
void addTapPoints(std::vector<VisibleControl>& found, bool coveredToo) {
  for (const Camera* camera : Camera::onScreen()) {
    // Each camera goes through the shapes by itself, so a shape that two cameras show is listed
    // twice.
    for (const Ref<Shape>& shape : Scene::findAll<Shape>()) {
      if (!shape->tappable || !shape->running()) continue;
      Object& object = shape->object();
      const Rect box = camera->toScreen()(shape->bounds()).within(camera->screenRect());
      const auto reaches = [&](Vec2 point) { return Pointer::at(point, camera).object.get() == &object; };
      if (auto seen = seenAt(box, reaches, coveredToo, {nameOf(object), {}, {}, {}, &object, object.tag}))
        found.push_back(*seen);
    }
  }
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const auto& label : Scene::findAll<Label>()) {
    if (label->text.empty() || label->color.a <= 0 || !label->running()) continue;
    const auto placement = Placement::of(label->object());
    // Overlapping the clip is enough: a label that is cut in half still counts as seen.
    if (placement && placement->clip.overlaps(placement->toScreen(label->object().rect())))
      texts.push_back(withoutTags(label->text));
  }
  return texts;
}

// In the order of the tree.
std::vector<VisibleControl> visibleControls(const std::function<bool(const Object&)>& wanted,
                                            bool coveredToo = false) {
  std::vector<VisibleControl> found;
  // The search serves as a walk over the tree: the callback answers false throughout, so it never
  // ends early.
  Scene::findIf([&](Object& object) {
    if (object.size == Vec2{} || !wanted(object)) return false;
    for (const auto& component : object.components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (const auto seen = control && control->running() ? describe(*control, coveredToo) : std::nullopt)
        found.push_back(*seen);
    }
    return false;
  });
  return found;
}

}  // namespace

Sight Harness::look() const {
  Sight sight{visibleTexts(), visibleControls([](const Object&) { return true; }), {}};
  addTapPoints(sight.tapPoints, false);
  return sight;
}

std::vector<VisibleControl> Harness::tappables() const {
  std::vector<VisibleControl> found = visibleControls([](const Object&) { return true; }, true);
  addTapPoints(found, true);
  return found;
}

std::optional<VisibleControl> Harness::control(const std::string& name, int nth) const {
  auto found = visibleControls([&](const Object& object) { return object.name == name; });
  // Captions are tried only when no visible control has the name, so a name wins over an equal
  // caption. The caption must match whole, unlike in `shows`, where a part is enough.
  if (found.empty())
    found = visibleControls(
        [&](const Object& object) { return object.get<Control>() && textOf(object) == name; });
  // A negative or too large `nth` gives nothing.
  return nth >= 0 && nth < std::ssize(found) ? std::optional(found[nth]) : std::nullopt;
}

bool Harness::shows(const std::string& words) const {
  return std::ranges::any_of(visibleTexts(),
                             [&](const std::string& text) { return text.find(words) != text.npos; });
}
