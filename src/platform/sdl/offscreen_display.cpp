/*
 * Draws frames in software straight into the pixels of an SDL surface, which can then be written
 * out as a PNG without copying them back.
 */
#include "platform/sdl/offscreen_display.h"

#include <SDL_image.h>

#include "platform/core/host.h"
#include "platform/render/software_output.h"
#include "platform/sdl/screen_painter.h"
#include "platform/sdl/surface.h"

// The order of the members matters: the output writes into the surface's pixels, so the surface is
// made first and destroyed last.
struct OffscreenDisplay::Parts {
  Surface surface;
  SoftwareOutput output{bitmapOf(*surface)};
  ScreenPainter painter{};
};

OffscreenDisplay::OffscreenDisplay(int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) throw FatalError(std::string("cannot make a screen of that size: ") + SDL_GetError());
  parts_.reset(new Parts{std::move(surface)});
}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::draw() { parts_->painter.drawFrame(parts_->output); }

void OffscreenDisplay::save(const std::filesystem::path& file) const {
  if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0)
    throw FatalError(file.string() + ": " + SDL_GetError());
}
