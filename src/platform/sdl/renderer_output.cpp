/*
 * Draws plain boxes and rasters through an SDL_Renderer. A raster is uploaded to a texture when it
 * is first drawn and found again through a weak pointer, so the textures do not keep rasters
 * alive; those left over stay until dropUnusedTextures is called. Raster pixels are premultiplied,
 * so they need their own blend mode and a matching tint, while fills use plain colours.
 */
#include "platform/sdl/renderer_output.h"

#include "platform/render/pixel_math.h"

namespace {

SDL_Rect rectOf(const PixelBox& box) { return {box.x, box.y, box.w, box.h}; }

SDL_Color colorOf(Color color) {
  const auto byte = [](float share) { return static_cast<Uint8>(PixelMath::byteOf(share)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// A renderer that cannot blend premultiplied pixels shows translucent ones too dark, but it shows them.
void blendPremultiplied(SDL_Texture* texture) {
  // The source is added whole and the target keeps the share that the source leaves: 0.5 at half
  // alpha over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  constexpr SDL_BlendFactor all = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  const SDL_BlendMode over =
      SDL_ComposeCustomBlendMode(all, rest, SDL_BLENDOPERATION_ADD, all, rest, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture, over) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

PixelBox RendererOutput::box() const {
  PixelBox all;
  SDL_GetRendererOutputSize(renderer_, &all.w, &all.h);
  return all;
}

void RendererOutput::fill(const PixelBox& box, Color color) {
  if (box.empty()) return;
  const SDL_Rect area = rectOf(box);
  const SDL_Color paint = colorOf(color);
  // A clip rectangle set by an earlier `draw` would otherwise cut this box.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, paint.r, paint.g, paint.b, paint.a);
  SDL_RenderFillRect(renderer_, &area);
}

void RendererOutput::draw(const SharedRaster& raster, const Affine& place, const PixelBox& clip,
                          Color color) {
  if (raster->kept().empty() || clip.empty()) return;
  const Rect reach = raster->reach(), stored = raster->stored().rect();
  // The tint is premultiplied like the pixels: {1, 0.5, 0, 0.5} becomes {0.5, 0.25, 0, 0.5}.
  const SDL_Color tint = colorOf(color * Color{color.a, color.a, color.a, 1});
  const auto corner = [&](float x, float y) {
    const Vec2 at = place(Vec2{x, y});
    // Texture coordinates count from the stored box, which is all that the texture holds: x = 30
    // in a box from 10 that is 40 wide gives 0.5.
    return SDL_Vertex{{at.x, at.y}, tint, {(x - stored.x) / stored.w, (y - stored.y) / stored.h}};
  };
  const SDL_Vertex corners[] = {corner(reach.x, reach.y), corner(reach.max().x, reach.y),
                                corner(reach.max().x, reach.max().y), corner(reach.x, reach.max().y)};
  constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
  const SDL_Rect area = rectOf(clip);
  SDL_RenderSetClipRect(renderer_, &area);
  if (SDL_Texture* texture = textureOf(raster))
    SDL_RenderGeometry(renderer_, texture, corners, std::size(corners), triangles, std::size(triangles));
}

SDL_Texture* RendererOutput::textureOf(const SharedRaster& raster) {
  // Keys are ordered by ownership and not by address, so an expired key keeps its place and a new
  // raster at a reused address does not match it.
  Sdl<SDL_Texture>& texture = textures_[raster];
  if (texture) return texture.get();
  const PixelBox box = raster->stored();
  texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h));
  SDL_UpdateTexture(texture.get(), nullptr, raster->at(box.x, box.y),
                    box.w * static_cast<int>(sizeof(Uint32)));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  blendPremultiplied(texture.get());
  return texture.get();
}

void RendererOutput::dropUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}
