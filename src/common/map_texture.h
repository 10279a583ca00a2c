#pragma once

#include <memory>

#include "platform/render/picture.h"

class Camera;

// What the maps of both episodes share: a texture with a pixel to a cell, filmed by a camera of its own.
namespace MapTexture {

constexpr int side = 128;
// Of the picture in the field, in units.
constexpr float width = 13;
constexpr Color unexplored{0, 0, 0, 1};
constexpr Color currentCell = Color::bytes(255, 235, 4);

// All unexplored.
std::shared_ptr<PixelTexture> create();

// The camera's two uses: it feeds the minimap, or fills the opened map's window.
void filmMinimap(Camera& camera);
void filmOpenedMap(Camera& camera);
// The opened map's place on the screen, in shares of it.
constexpr Rect openedViewport{0.1f, 0.1f, 0.8f, 0.8f};

// The zoom slider counts from the minimap's scale (0) to one that shows the whole picture.
constexpr float openedZoom = 10, widestZoom = 27;
constexpr float sizeAtZoom(float zoom) { return zoom * 0.22f + 0.5f; }
bool showsAll(const Camera& camera);

// Where a drag to `target` puts the camera: never so far that `picture` leaves the middle of its view.
Vec2 keptOnPicture(const Camera& camera, Vec2 target, const Rect& picture);

}  // namespace MapTexture
