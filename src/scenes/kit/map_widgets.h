#pragma once

#include "scenes/kit/ui.h"

class Camera;

// The look that the maps of both episodes share.
namespace MapWidgets {

constexpr Vec2 minimapPicture{176, 99};
// The middle of the opened map's top strip; the bottom one mirrors it.
constexpr float stripY = 282;

// Lays a faint wash and a grid over the map's picture.
void addGrid(Object& sheet, int sortingOrder);

// Shows what `camera` films. A map watches the pointer for the name "minimap_bgLine" itself.
Object& buildMinimap(Ref<Camera> camera);
// What lies behind the opened map; hidden at first. The legend pairs kinds of pin with their captions.
using Legend = std::vector<std::pair<std::string, std::string>>;
Object& buildFrame(const Legend& legend);

// These belong on a canvas above the map's camera, and are hidden at first. The zoom slider's parent
// holds the two zoom buttons too.
Ref<Slider> addZoomControls(Object& canvas, Action zoomOut, Action zoomIn);
Object& addCloseButton(Object& canvas, std::string name, Action close);
Object& addGestureHint(Object& canvas);

}  // namespace MapWidgets
