#include "app/harness.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"

namespace {

std::string textOf(const Object& object) {
  if (!object.activeSelf()) return {};
  if (const auto label = object.get<Label>(); label && !label->text.empty()) return withoutTags(label->text);
  for (const Object* child : object.children()) {
    if (std::string text = textOf(*child); !text.empty()) return text;
  }
  return {};
}

// Nothing if every point tried is cut off or lies under another control.
std::optional<VisibleControl> describe(Control& control) {
  const auto placement =
      control.tappable() && control.interactable ? Placement::of(control.object()) : std::nullopt;
  if (!placement) return std::nullopt;
  const Rect box = placement->toScreen(control.object().rect()).within(placement->clip);
  if (box.w <= 0 || box.h <= 0) return std::nullopt;
  for (const Vec2 share :
       {Vec2{0.5f, 0.5f}, {0.15f, 0.15f}, {0.85f, 0.85f}, {0.15f, 0.85f}, {0.85f, 0.15f}}) {
    const Vec2 point{box.x + box.w * share.x, box.y + box.h * share.y};
    if (controlAt(point) != &control) continue;
    return VisibleControl{control.object().name,
                          textOf(control.object()),
                          {box.x, Screen::height - box.max().y, box.w, box.h},
                          {point.x, Screen::height - point.y},
                          &control.object()};
  }
  return std::nullopt;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const auto& label : Scene::findAll<Label>()) {
    if (label->text.empty() || label->color.a <= 0 || !label->running()) continue;
    const auto placement = Placement::of(label->object());
    if (placement && placement->clip.overlaps(placement->toScreen(label->object().rect())))
      texts.push_back(withoutTags(label->text));
  }
  return texts;
}

// In the order of the tree.
std::vector<VisibleControl> visibleControls(const std::function<bool(const Object&)>& wanted) {
  std::vector<VisibleControl> found;
  Scene::findIf([&](Object& object) {
    if (object.size == Vec2{} || !wanted(object)) return false;
    for (const auto& component : object.components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (const auto seen = control && control->running() ? describe(*control) : std::nullopt)
        found.push_back(*seen);
    }
    return false;
  });
  return found;
}

}  // namespace

Sight Harness::look() const {
  return {visibleTexts(), visibleControls([](const Object&) { return true; })};
}

std::optional<VisibleControl> Harness::control(const std::string& name, int nth) const {
  auto found = visibleControls([&](const Object& object) { return object.name == name; });
  if (found.empty())
    found = visibleControls(
        [&](const Object& object) { return object.get<Control>() && textOf(object) == name; });
  return nth >= 0 && nth < std::ssize(found) ? std::optional(found[nth]) : std::nullopt;
}

bool Harness::shows(const std::string& words) const {
  return std::ranges::any_of(visibleTexts(),
                             [&](const std::string& text) { return text.find(words) != text.npos; });
}
