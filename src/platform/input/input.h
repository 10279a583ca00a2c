#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// Screen points are design pixels from the lower left, whatever the window's size.
namespace Screen {
constexpr float width = 1138;
constexpr float height = 640;
constexpr Vec2 size{width, height};
}  // namespace Screen

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int64_t finger = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// The state of this step. Button 0 is the primary pointer: the left mouse button or the first finger.
// Button 1 is the right mouse button.
namespace Input {

bool pressed(int button = 0);
bool held(int button = 0);
bool released(int button = 0);
Vec2 position();
// Fingers only, oldest first.
const std::vector<Touch>& touches();
void setMultiTouch(bool on);
float wheel();

// Keys go by their names: "A", "1", "F1", "Left", "Space", "Return", "Backspace".
bool keyPressed(std::string_view key);
bool keyHeld(std::string_view key);
const std::string& typedText();

}  // namespace Input

// What a window or a driver feeds in between steps. A press is held for at least one step.
namespace InputFeed {

void mouseMove(Vec2 position);
void mouseButton(int button, bool down, Vec2 position);
void finger(int64_t id, TouchPhase phase, Vec2 position);
void wheel(float notches);
void key(std::string name, bool down);
void text(std::string typed);

void step();

}  // namespace InputFeed
