#pragma once

#include "platform/scene/object.h"

class Camera;

struct Hit {
  Ref<Object> object;
  std::string name, tag;

  explicit operator bool() const { return static_cast<bool>(object); }
};

// The press that lasts belongs to what it began on until it is released, though that vanish or the camera
// move it from under the finger. One where a shape that takes late presses stood a moment before, as the
// camera showed it then, began on that shape, at the point that it touched then. A tap point that a side of
// the screen cuts is not offered: the finger there walks or drives on.
struct Press {
  Hit hit;            // what lay under it then
  Ref<Object> began;  // the control or shape itself, though it lie within a popup
  Vec2 world;         // the field's point under it then, as the main camera showed it
  bool onControl = false;
  bool onTapPoint = false;  // a shape in the field that is meant to be tapped
  bool leadsOn = false;     // on the way off the field's side
  bool spent = false;       // what it began on has gone: its field, or a window that closed just before
  uint64_t serial = 0;      // counts the presses
};

namespace Pointer {

// The longest pause, from lift to press, between two taps of a finger that taps on. A press that follows
// the last one sooner and where it landed is the same finger tapping once more.
inline constexpr float tapPace = 0.75f;

// A moment, told by the presses begun before it.
using Moment = uint64_t;
Moment now();
// Whether the last press, which lasts while `Input::held()`, began after `moment`, or on `object` or a
// control within it: what a control asks of a press, rather than its name or tag.
bool beganAfter(Moment moment);
bool beganOn(const Object& object);

// What lies under a screen point: the topmost control, with the tag "ui" (a popup's controls answer as
// the popup), or else the nearest shape that `camera` sees there, if no other camera is drawn over it
// there. Null means the main camera.
Hit at(Vec2 screen, const Camera* camera = nullptr);
Hit under(const Camera* camera = nullptr);
// The popup that is topmost at a screen point; no other control answers.
Hit popupAt(Vec2 screen);

// The last press, which lasts while `Input::held()`.
const Press& pressStart();
// Whether the finger walks nobody: the press began on a control or is spent. A control that comes under a
// finger that walks, such as the ship's buttons as the player passes, leaves it walking.
bool heldByControl();
// What the held finger means: what the press began on if that was a tap point, else nothing. A finger
// that walks takes nothing that the camera, following the walker, carries under it.
Hit meant();
// Once the field under the screen is replaced (the player has left the area; call it with the new field's
// camera in place), a press that began on a control or a tap point walks and taps nothing more until it is
// lifted, while one that walked walks on, and so does one held on the way off the side, which goes on
// through the new field: it walks on as though begun there, on nothing. What the camera showed is forgotten.
void fieldReplaced();
// A window or a scene that opened at `opened` has closed. A press held now that began in it was meant for
// it, and is spent; so is the rest of the run of taps that closed it: a press at the same spot, each within
// `tapPace` of the last. A press elsewhere, or after a pause, is the player's next wish.
void windowClosed(Moment opened = 0);
// Before any component hears of the step: remembers what the camera shows, and takes the step's press.
void step();

}  // namespace Pointer
