#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "platform/render/picture.h"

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
std::span<Uint32> rowOf(const SDL_Surface& surface, int y);

// The whole drawing in exactly that many pixels.
Surface rasterise(const Picture& picture, int width, int height);
// Nine-sliced to that many pixels, with its border drawn at `scale`.
Surface rasteriseSliced(const Picture& picture, int width, int height, float scale);
void whiten(SDL_Surface& surface);
