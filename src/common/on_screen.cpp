/*
 * Keeps signs of the field inside the screen and clear of buttons. The sums are done in pixels and
 * divided by the camera's scale to get back to world units. `shownThisStep` gathers the buttons,
 * `buttonsShown` filters them, `clearOfButtons` works out a shift, and `SignsClearOfButtons`
 * applies it to a bar and its warning mark.
 */
#include "common/on_screen.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace OnScreen {
namespace {

struct Shown {
  const Object* object;
  Rect box;  // the field's in world units, the screen's in pixels
  bool inField;
};

// An object counts as inside itself.
bool inside(const Object& object, const Object& outer) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (at == &outer) return true;
  }
  return false;
}

// Where each button is drawn, its animation included, whether or not it answers now; taken once a step.
const std::vector<Shown>& shownThisStep() {
  static std::vector<Shown> shown;
  static int64_t takenAt = -1;
  // Stores this step's number while comparing the former one; if they are equal, the list is
  // already this step's.
  if (std::exchange(takenAt, Time::step()) == Time::step()) return shown;
  shown.clear();
  const Ref<Camera> camera = Camera::main();
  for (const Control* control : runningControls()) {
    const Object& object = control->object();
    const Ref<Canvas> canvas = object.getInParents<Canvas>();
    const auto placed = canvas ? Placement::of(object) : std::nullopt;
    // Without a camera, a button in the field can't be turned into world units, so it is left out.
    if (!placed || !control->tappable() || (canvas->inWorld && !camera)) continue;
    const Rect box = placed->toScreen(object.rect());
    // Field boxes are kept in world units so that `buttonsShown` can place them by the camera as
    // it stands at the time of asking.
    shown.push_back({&object, canvas->inWorld ? camera->toScreen().inverse()(box) : box, canvas->inWorld});
  }
  return shown;
}

bool meet(const Rect& a, const Rect& b) {
  const Rect shared = a.within(b);
  // Boxes that merely touch along an edge don't meet.
  return shared.w > 0 && shared.h > 0;
}

}  // namespace

float kept(float middle, float halfWidth, float left, float right) {
  const float low = left + halfWidth, high = Screen::width - right - halfWidth;
  // On a screen 1000 wide, a half width of 100 without margins keeps the middle between 100 and
  // 900. What is too wide to fit stays where it is.
  return low <= high ? std::clamp(middle, low, high) : middle;
}

float keptInView(float x, float halfWidth, float left, float right) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return x;
  const Affine toScreen = camera->toScreen();
  const float pixels = toScreen.a;  // a unit's width on the screen
  const float middle = toScreen(Vec2{x, 0}).x;
  // Only the shift is converted back, so an `x` that needs none comes out unchanged.
  return x + (kept(middle, halfWidth * pixels, left, right) - middle) / pixels;
}

float keptInSight(float x, float halfWidth, float reach) {
  const float inSight = keptInView(x, halfWidth);
  // With a reach of 2, a sign that needs 1.5 units to get in sight is moved, while one that needs
  // 3 stays out.
  return std::abs(inSight - x) <= reach ? inSight : x;
}

void KeptInView::update() {
  // Starts from the parent's place, not its own, so the shifts don't add up from step to step.
  const float x = object().parent()->x(), inSight = keptInView(x, halfWidth_, left_, right_);
  object().setX(std::abs(inSight - x) <= reach_ ? inSight : x);
}

std::vector<Rect> buttonsShown(bool overField, const Object* apartFrom) {
  const Ref<Camera> camera = Camera::main();
  std::vector<Rect> boxes;
  for (const Shown& button : shownThisStep()) {
    if (button.inField != overField || (apartFrom && inside(*button.object, *apartFrom))) continue;
    boxes.push_back(button.inField ? camera->toScreen()(button.box) : button.box);
  }
  return boxes;
}

float clearOfButtons(const Rect& signs, float fieldGap, float screenGap, const Object* owner,
                     std::vector<Rect> alsoOver) {
  std::ranges::copy(buttonsShown(true, owner), std::back_inserter(alsoOver));
  // From the lowest up, so one pass is enough. Signs from 0 to 10, with boxes at 5 to 15 and 16 to
  // 20 and a gap of 2, rise to 17, meet the second box and end at 22.
  std::ranges::sort(alsoOver, {}, &Rect::y);
  Rect moved = signs;
  for (const Rect& box : alsoOver) {
    if (meet(box, moved)) moved.y = box.max().y + fieldGap;
  }
  float drop = 0;
  for (const Rect& box : buttonsShown(false)) {
    // The screen's buttons push down instead, by the largest drop that any of them asks for: signs
    // that reach 100, a button from 90 and a gap of 5 make 15.
    if (meet(box, moved)) drop = std::max(drop, moved.max().y + screenGap - box.y);
  }
  return moved.y - signs.y - drop;
}

SignsClearOfButtons::SignsClearOfButtons(Ref<Object> barHolder, Ref<Slider> bar, Ref<Object> warning)
    : barHolder_(std::move(barHolder)), warning_(std::move(warning)), bar_(std::move(bar)) {}

void SignsClearOfButtons::awake() {
  // The resting heights that `raise` counts from, so they must be read before the first update
  // moves the signs.
  barRest_ = barHolder_->localPosition.y;
  warningRest_ = warning_->localPosition.y;
}

void SignsClearOfButtons::update() {
  // Between the signs and a button, in units. The camera moves after the signs have been placed, by as much
  // as a giant's tread shakes it, so the screen's buttons keep more.
  constexpr float fieldGap = 0.1f, screenGap = 0.3f;
  // Back to rest before measuring, or the last step's shift would count towards this one. Without
  // a camera the signs then stay at rest.
  raise(0);
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const float pixels = camera->toScreen().a;  // a unit's width on the screen
  const Affine toScreen = camera->toScreen();
  std::vector<Rect> over;
  if (const std::optional<Rect> more = alsoOver ? alsoOver() : std::nullopt) over.push_back(toScreen(*more));
  // Passing this object as the owner keeps its own buttons from pushing its signs away.
  raise(clearOfButtons(toScreen(restingBox()), fieldGap * pixels, screenGap * pixels, &object(), over) /
        pixels);
}

void SignsClearOfButtons::raise(float by) {
  barHolder_->localPosition.y = barRest_ + by;
  warning_->localPosition.y = warningRest_ + by;
}

// The life bar's box and the mark's, together, in world units.
Rect SignsClearOfButtons::restingBox() const {
  const Rect box = bar_->object().toWorld()(bar_->object().rect());
  const Ref<Sprite> mark = warning_->getInChildren<Sprite>();
  // Without a mark, the bar's box alone has to be kept clear.
  if (!mark) return box;
  const Rect sign = mark->bounds();
  return Rect::between({std::min(box.x, sign.x), std::min(box.y, sign.y)},
                       {std::max(box.max().x, sign.max().x), std::max(box.max().y, sign.max().y)});
}

}  // namespace OnScreen
