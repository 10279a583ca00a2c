/*
 * Queues input as small functions and plays them into one shared `state` at the next step.
 * `InputFeed::step` clears the marks of the last step, then runs events from the front until one
 * answers false. That event and those behind it wait for the next step, which keeps their order.
 * The `Input` getters just read the result.
 */
#include "platform/input/input.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

struct ButtonState {
  bool held = false, pressed = false, released = false;

  bool changedThisStep() const { return pressed || released; }
  void set(bool down) {
    // A repeated key-down changes nothing here, so it does not count as a new press.
    if (std::exchange(held, down) != down) (down ? pressed : released) = true;
  }
};

struct State {
  std::array<ButtonState, 2> buttons;
  Vec2 position;
  std::vector<Touch> touches;
  std::optional<int64_t> primaryFinger;
  // The open comparison lets a string_view be looked up without making a string.
  std::map<std::string, ButtonState, std::less<>> keys;
  std::string typed;
  float wheel = 0;
  bool multiTouch = true;
} state;

// An event answers false to wait for the next step, so that no change hides another.
std::deque<std::function<bool()>> events;

bool ended(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

bool beginTouch(int64_t id, Vec2 position) {
  // Answering true drops the event: with multi-touch off, a further finger is ignored, not
  // delayed.
  if (!state.touches.empty() && !state.multiTouch) return true;
  if (state.touches.empty()) {
    // A change already made in this step, such as a mouse release, has to be seen before the
    // finger presses the same button.
    if (state.buttons[0].changedThisStep()) return false;
    state.primaryFinger = id;
    state.position = position;
    state.buttons[0].set(true);
  } else if (std::ranges::all_of(state.touches, ended)) {
    // The listed fingers have all lifted, so this one waits until they are erased and can then
    // become the primary finger.
    return false;
  }
  state.touches.push_back({id, position, TouchPhase::Began});
  return true;
}

bool continueTouch(int64_t id, TouchPhase phase, Vec2 position) {
  const auto touch = std::ranges::find(state.touches, id, &Touch::finger);
  // Nothing to update, so the event is dropped. The later events of an ignored finger end here as
  // well.
  if (touch == state.touches.end() || ended(*touch)) return true;
  // Began must show for a step: if a tap's down and up arrive together, the up waits for the next
  // one.
  if (touch->phase == TouchPhase::Began) return false;
  *touch = {id, position, phase};
  // Other fingers change their own touch but neither the pointer nor the button.
  if (state.primaryFinger != id) return true;
  state.position = position;
  if (ended(*touch)) {
    // A finger still down does not take over; a new primary is chosen only when no touch is
    // listed.
    state.primaryFinger.reset();
    state.buttons[0].set(false);
  }
  return true;
}

void forgetLastStep() {
  // Keeps `held` and sets both change marks back to false.
  for (ButtonState& button : state.buttons) button = {button.held};
  for (auto& key : state.keys) key.second = {key.second.held};
  // Must come before the phases are reset, or a lifted finger would turn Stationary and stay in
  // the list.
  std::erase_if(state.touches, ended);
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
  state.typed.clear();
  state.wheel = 0;
}

ButtonState keyState(std::string_view key) {
  const auto found = state.keys.find(key);
  // An unknown key reads as up, without being added to the map.
  return found == state.keys.end() ? ButtonState{} : found->second;
}

}  // namespace

bool Input::pressed(int button) { return state.buttons.at(button).pressed; }
bool Input::held(int button) { return state.buttons.at(button).held; }
bool Input::released(int button) { return state.buttons.at(button).released; }
Vec2 Input::position() { return state.position; }
const std::vector<Touch>& Input::touches() { return state.touches; }
void Input::setMultiTouch(bool on) { state.multiTouch = on; }
float Input::wheel() { return state.wheel; }
bool Input::keyPressed(std::string_view key) { return keyState(key).pressed; }
bool Input::keyHeld(std::string_view key) { return keyState(key).held; }
const std::string& Input::typedText() { return state.typed; }

void InputFeed::mouseMove(Vec2 position) {
  events.emplace_back([=] {
    // A move after a click waits, so that the step showing the click also shows where it happened.
    if (state.buttons[0].changedThisStep()) return false;
    // While a primary finger is down, it alone moves the pointer.
    if (!state.primaryFinger) state.position = position;
    return true;
  });
}

void InputFeed::mouseButton(int button, bool down, Vec2 position) {
  events.emplace_back([=] {
    if (state.primaryFinger) return true;
    // `at` throws for a button other than 0 or 1, so the plain index below stays in range.
    if (state.buttons.at(button).changedThisStep()) return false;
    state.buttons[button].set(down);
    state.position = position;
    return true;
  });
}

void InputFeed::finger(int64_t id, TouchPhase phase, Vec2 position) {
  events.emplace_back([=] {
    return phase == TouchPhase::Began ? beginTouch(id, position) : continueTouch(id, phase, position);
  });
}

void InputFeed::wheel(float notches) {
  // The comma makes the answer true: turns within one step add up and none has to wait.
  events.emplace_back([=] { return state.wheel += notches, true; });
}

void InputFeed::key(std::string name, bool down) {
  events.emplace_back([=] {
    ButtonState& key = state.keys[name];
    if (key.changedThisStep()) return false;
    key.set(down);
    return true;
  });
}

void InputFeed::text(std::string typed) {
  events.emplace_back([=] { return state.typed += typed, true; });
}

void InputFeed::step() {
  // Done first, so that a waiting event finds the old marks gone and the new ones last until the
  // next call.
  forgetLastStep();
  while (!events.empty() && events.front()()) events.pop_front();
}
