#pragma once

#include "platform/scene/object.h"

class Camera;

struct Hit {
  Ref<Object> object;
  std::string name, tag;

  explicit operator bool() const { return static_cast<bool>(object); }
};

// The press that lasts belongs to what it began on until it is released, though that vanish or the camera
// move it from under the finger.
struct Press {
  Hit hit;     // what lay under it then
  Vec2 world;  // the field's point under it then, as the main camera showed it
  bool onControl = false;
  bool onTapPoint = false;  // a shape in the field that is meant to be tapped
  bool late = false;        // held as a window closed, or begun just after: it is still that window's
  uint64_t serial = 0;      // counts the presses
};

namespace PointTest {

// What lies under a screen point: the topmost control, with the tag "ui" (a popup's controls answer as
// the popup), or else the nearest shape that `camera` sees there, if no other camera is drawn over it
// there. Null means the main camera.
Hit at(Vec2 screen, const Camera* camera = nullptr);
Hit underPointer(const Camera* camera = nullptr);
// The popup that is topmost at a screen point; no other control answers.
Hit popupAt(Vec2 screen);

// The last press, which lasts while `Input::held()`.
const Press& pressStart();
// Whether the finger is a control's: one lies under it, or the press began on one or is late.
bool heldByControl();
// A window that took taps anywhere has closed. The press held now, and any that begins in the next
// fraction of a second, was meant for it by a finger that kept tapping a moment longer: until it is
// released it is late, and reaches nothing in the field.
void windowClosed();
// Takes the press of this step, before any component hears of it.
void notePress();

}  // namespace PointTest
