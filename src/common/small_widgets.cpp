/*
 * Small components that work independently of one another, most of them on their own object. The
 * fades and the swing move by a fixed amount each update, whatever time has passed, while
 * `selfActiveFalse` and the long press count seconds. `LongPressButton` is driven by its button's
 * handlers, and its update adds only the repeats.
 */
#include "common/small_widgets.h"

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

void notmultitap::start() { Input::setMultiTouch(false); }

void selfActiveFalse::update() {
  life -= Time::delta;
  if (life >= 0) return;
  // Refilled before the object goes off, so that its next showing gets the full time.
  life = _time;
  object().setActive(false);
}

void setChildAlpha::update() {
  const auto own = object().get<Graphic>();
  for (Object* child : object().children()) {
    if (const auto graphic = child->get<Graphic>()) graphic->color.a = own ? own->color.a : 1;
  }
}

void textfade::update() {
  constexpr float step = 0.05f, faintest = 0.2f;
  float& alpha = object().get<Label>()->color.a;
  alpha += flag ? -step : step;
  flag = flag ? alpha > faintest : alpha >= 1;
}

void titleButtons::start() { text = object().findChild("Text")->get<Label>(); }

void titleButtons::update() {
  float& alpha = text->color.a;
  alpha += falling ? -speed : speed;
  if (falling ? alpha > fadenum : alpha < 1) return;
  alpha = falling ? fadenum : 1;
  falling = !falling;
}

void MoveSprite::start() {
  initPos = object().position().xy();
  muki = 1;
}

void MoveSprite::update() {
  Vec2 at = object().position().xy();
  if (type == Type::Side) {
    at.x = swing(at.x, initPos.x, width);
  } else {
    // The negations turn the axis round, so the first swing goes down.
    at.y = -swing(-at.y, -initPos.y, height);
  }
  object().setPosition(at);
}

// It slows down in the outer half of the way out.
float MoveSprite::swing(float value, float centre, float reach) {
  // With centre 0, reach 0.5 and the default speeds, an outward step is 0.01 below 0.25 and 0.005
  // from there on; at 0.5 the value is held to the limit and the direction turns.
  const float direction = muki == 1 ? 1 : -1;
  value += direction * (direction * (value - centre) >= reach / 2 ? sespeed : speed);
  if (direction * (value - centre) < reach) return value;
  muki = muki == 1 ? 2 : 1;
  return centre + direction * reach;
}

void TouchEffect::update() {
  const auto camera = Camera::main();
  if (Input::pressed() && camera)
    effect.instantiate(camera->screenToWorld(Input::position())).destroyAfter(1);
}

void LongPressButton::awake() {
  const Ref<LongPressButton> self = this;
  const auto button = object().get<Button>();
  button->onDown = bind(self, &LongPressButton::PressDown);
  button->onUp = bind(self, &LongPressButton::PressUp);
  button->onClick = bind(self, &LongPressButton::Click);
}

void LongPressButton::PressDown() {
  _isPressing = true;
  _isInvokedEvent = false;
  _waitTime = _longPressTime;
}

// The exchange lets the release run once for each press, whether the button's own release or the
// disabling of the object comes first.
void LongPressButton::PressUp() {
  if (std::exchange(_isPressing, false)) runIfSet(_event2);
}

// A press that has already fired while held does not count once more when it is let go.
void LongPressButton::Click() {
  if (!_isInvokedEvent) runIfSet(_event);
}

void LongPressButton::update() {
  // Sixtieths do not sum exactly.
  constexpr float slack = 1e-4f;
  if (!_isPressing || (_waitTime -= Time::delta) > slack) return;
  _isInvokedEvent = true;
  _waitTime = _invokeInterval;
  runIfSet(_event);
}
