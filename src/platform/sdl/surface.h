#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/output.h"

struct PictureData;

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

// All surfaces are ARGB8888, not premultiplied.
using Surface = Sdl<SDL_Surface>;

Surface blankSurface(int width, int height);
Bitmap bitmapOf(const SDL_Surface& surface);
// Spoils the surface.
SharedRaster rasterOf(SDL_Surface& surface);

// The whole drawing in exactly that many pixels.
Surface rasterise(const PictureData& picture, int width, int height);
// Nine-sliced to that many pixels, with its border drawn at `scale`.
Surface rasteriseSliced(const PictureData& picture, int width, int height, float scale);
