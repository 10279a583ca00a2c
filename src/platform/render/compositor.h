#pragma once

#include "platform/render/camera.h"

// Draws the whole screen: cameras and screen canvases by rising depth.
void drawScreen(Painter& painter);

// Draws what a camera sees into a rectangle of the screen.
void drawField(Painter& painter, const Camera& camera, const Rect& screen, Color color);
