#pragma once

#include "platform/scene/object.h"

class Camera;

struct Hit {
  Ref<Object> object;
  std::string name, tag;

  explicit operator bool() const { return static_cast<bool>(object); }
};

namespace PointTest {

// What lies under a screen point: the topmost control, with the tag "ui" (a popup's controls answer as
// the popup), or else the nearest shape that `camera` sees there. Null means the main camera.
Hit at(Vec2 screen, const Camera* camera = nullptr);
Hit underPointer(const Camera* camera = nullptr);
// The popup that is topmost at a screen point; no other control answers.
Hit popupAt(Vec2 screen);

}  // namespace PointTest
