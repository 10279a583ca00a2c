/*
 * Works out where widgets stand on the screen and which control a point hits. Placement::of walks
 * from the root down to the object, gathering transform, alpha and clip, then maps them to the
 * screen directly or through a camera. controlAt places each running control this way, drops those
 * that miss the point, and keeps the highest by layer and then by place in the tree.
 */
#include "platform/ui/placement.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float faintest = 0.01f;

std::vector<Ref<Control>> controls;

struct Descent {
  DrawState state;
  std::optional<Rect> clip;  // in the space that `state` maps to
  const Canvas* canvas = nullptr;
};

// Recurses to the root first, since each state builds on its parent's. The outermost canvas
// counts; one on the screen restarts the state at the screen's centre, dropping the transforms
// above it. An object's own Clip crops its descendants, not itself, hence `isTarget`.
Descent descendTo(const Object& object, bool isTarget) {
  Descent descent = object.parent() ? descendTo(*object.parent(), false) : Descent{};
  if (!descent.canvas) {
    descent.canvas = object.get<Canvas>().get();
    if (descent.canvas && !descent.canvas->inWorld) descent.state = {{1, 0, 0, 1, Screen::size / 2}};
  }
  descent.state = descent.state.entering(object);
  if (!isTarget && object.size != Vec2{} && object.get<Clip>()) {
    const Rect box = descent.state.transform(object.rect());
    descent.clip = descent.clip ? descent.clip->within(box) : box;
  }
  return descent;
}

// Compared element by element, {0, 2} < {0, 2, 1} < {0, 3}: a child ranks above its parent, and a
// later sibling above an earlier one's whole subtree.
std::vector<int> pathOf(const Object& object) {
  std::vector<int> path = object.parent() ? pathOf(*object.parent()) : std::vector<int>{};
  path.push_back(object.siblingIndex());
  return path;
}

// With no camera there, the lowest int rules no layer out.
int depthOfCameraAt(Vec2 screen) {
  const Camera* camera = Camera::topmostAt(screen);
  return camera ? camera->depth : std::numeric_limits<int>::min();
}

}  // namespace

void Control::awake() { controls.emplace_back(this); }

bool covers(const Control& control, const Placement& placement, Vec2 screen) {
  const Rect box = control.object().rect();
  if (box.w <= 0 || box.h <= 0 || !placement.clip.contains(screen)) return false;
  // The margin counts on both sides: 100 by 40 with margin 10 takes 120 by 60. A negative one can
  // leave nothing, and none reaches past the clip.
  const Vec2 size = box.size() + Vec2{2, 2} * control.margin;
  if (size.x <= 0 || size.y <= 0) return false;
  return placement.toScreen(Rect::around(box.centre(), size)).contains(screen);
}

std::optional<Placement> Placement::of(const Object& object) {
  const auto [state, clip, canvas] = descendTo(object, true);
  if (!canvas || state.color.a < faintest || (clip && (clip->w <= 0 || clip->h <= 0))) return std::nullopt;
  const auto placed = [&](const Affine& view, const Rect& screen, std::pair<int, int> layer) {
    return Placement{view * state.transform, clip ? screen.within(view(*clip)) : screen, state.color.a,
                     layer};
  };
  if (!canvas->inWorld) return placed({}, {0, 0, Screen::width, Screen::height}, {canvas->depth, 0});
  for (const Camera* camera : Camera::onScreen()) {
    // The first camera in the list that sees the object decides its place, even if others see it
    // too.
    if (!camera->sees(state.transform(object.rect()))) continue;
    return placed(camera->toScreen(), camera->screenRect(), {camera->depth, canvas->depth});
  }
  return std::nullopt;
}

std::vector<Control*> runningControls() {
  // Must come first: the loop below follows every reference.
  std::erase(controls, nullptr);
  std::vector<Control*> running;
  for (const auto& control : controls) {
    if (control->running()) running.push_back(control.get());
  }
  return running;
}

Control* controlAt(Vec2 screen, const std::function<bool(const Control&)>& counts) {
  const int lowestDepth = depthOfCameraAt(screen);
  Control* top = nullptr;
  std::pair<std::pair<int, int>, std::vector<int>> topRank;
  for (Control* control : runningControls()) {
    const auto placement = Placement::of(control->object());
    if (!placement || placement->layer.first < lowestDepth || !covers(*control, *placement, screen)) continue;
    // A control turned down here does not block those beneath it.
    if (counts && !counts(*control)) continue;
    std::pair rank(placement->layer, pathOf(control->object()));
    // On equal rank, the control registered later wins.
    if (top && rank < topRank) continue;
    top = control;
    topRank = std::move(rank);
  }
  return top;
}
