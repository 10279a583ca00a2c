#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/slider.h"

// Keeping what hangs over the field whole on the screen, and clear of the buttons that answer there.
namespace OnScreen {

// How far inside the screen's edges a field's widget keeps, in pixels.
constexpr float margin = 24;

// The screen x, in pixels, nearest `middle` at which a thing `halfWidth` pixels to either side lies whole on
// the screen, `left` and `right` pixels in from its edges. Where it cannot fit, `middle` itself.
float kept(float middle, float halfWidth, float left = margin, float right = margin);

// The same in the field, by the main camera: the world x nearest `x` for a thing `halfWidth` units to either
// side, the insets still in pixels.
float keptInView(float x, float halfWidth, float left = margin, float right = margin);

// As `keptInView`, as long as that takes it no farther than `reach` units from `x`; farther, `x` itself.
float keptInSight(float x, float halfWidth, float reach);

// Stands its object over its parent, slid along as far as `reach` to keep it whole in the main camera's
// view, `left` and `right` pixels in from the screen's edges. All in units but those.
class KeptInView : public Component {
 public:
  explicit KeptInView(float halfWidth, float reach = std::numeric_limits<float>::infinity(),
                      float left = margin, float right = margin)
      : halfWidth_(halfWidth), reach_(reach), left_(left), right_(right) {}

  void update() override;

 private:
  float halfWidth_, reach_, left_, right_;
};

// The boxes of the buttons that show now, in screen pixels from the lower left: those hung in the field
// (over veins, vents, camps and the buggy), or, with `overField` false, those of the screen's own canvases
// (the HUD's). The controls are looked through once a step, whoever asks; the field's follow the camera.
std::vector<Rect> buttonsShown(bool overField, const Object* apartFrom = nullptr);

// How far, in pixels, to raise a box of signs (negative: lower it) so that it lies `fieldGap` over the
// field's buttons that it meets and over `alsoOver`, from the lowest up, so that signs raised over one do not
// come to rest on the next; and then `screenGap` under the screen's buttons, which a tall creature's head
// reaches. The buttons inside `owner` (a vent's Break) do not count.
float clearOfButtons(const Rect& signs, float fieldGap, float screenGap, const Object* owner = nullptr,
                     std::vector<Rect> alsoOver = {});

// Keeps a creature's life bar and warning mark clear of the buttons, which would hide them, but for its own.
// They rise and sink together, from where they were placed.
class SignsClearOfButtons : public Component {
 public:
  SignsClearOfButtons(Ref<Object> barHolder, Ref<Slider> bar, Ref<Object> warning);

  // Something more that they rise over, in the field's units, if it shows.
  std::function<std::optional<Rect>()> alsoOver;

  void awake() override;
  void update() override;

 private:
  void raise(float by);
  Rect restingBox() const;

  Ref<Object> barHolder_, warning_;
  Ref<Slider> bar_;
  float barRest_ = 0, warningRest_ = 0;
};

}  // namespace OnScreen
