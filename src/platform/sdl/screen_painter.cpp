/*
 * Turns the calls that draw the screen into a list of marks, then draws the list to an output.
 * drawFrame sets the letterbox, the clip stack and a black first mark, and drawScreen then calls
 * back into the painter's methods. These skip what does not show, get a raster from the cache and
 * list it with a placement fitted to that raster's size. Marks point at cache entries, so they
 * must be drawn before the cache's endFrame.
 */
#include "platform/sdl/screen_painter.h"

#include <malloc.h>

#include "platform/input/input.h"
#include "platform/render/compositor.h"
#include "platform/render/picture_data.h"
#include "platform/sdl/font.h"

namespace {

using Need = RasterCache::Need;

constexpr Rect wholeScreen{0, 0, Screen::width, Screen::height};
// Reaches two screen widths beyond either side of the view; pictures centred in it may have their
// rasters ordered early.
constexpr Rect surroundings = Rect::around(wholeScreen.centre(), {5 * Screen::width, Screen::height});
constexpr Color black{0, 0, 0, 1};
constexpr float farthest = 1e5f;
constexpr float faintest = 0.5f / 255;
// Rasters may take as much memory as this many screens: enough for two regions and their windows.
constexpr size_t screensKept = 12;

// A raster that would be drawn upright and at its own size, give or take a pixel, is put on whole pixels.
Affine snapped(const Affine& place, Vec2 size) {
  // Only the signs of the scale are kept, so a mirrored picture can be snapped too.
  const Affine upright{std::copysign(1.f, place.a), 0, 0, std::copysign(1.f, place.d)};
  // The errors tell how far the far edges stray from a raster at its own size. At 200 pixels, a
  // scale of 1.004 strays by 0.8 and is snapped; 1.01 strays by 2 and is left alone.
  const Vec2 acrossError = place.linear({size.x, 0}) - upright.linear({size.x, 0});
  const Vec2 downError = place.linear({0, size.y}) - upright.linear({0, size.y});
  if (acrossError.length() >= 1 || downError.length() >= 1) return place;
  // Matching the centres shares out the remaining error between both sides before the corner is
  // rounded.
  const Vec2 corner = place(size / 2) - upright(size / 2);
  return {upright.a, 0, 0, upright.d, {std::floor(corner.x + 0.5f), std::floor(corner.y + 0.5f)}};
}

void fillAround(const PixelBox& inner, Output& output) {
  const PixelBox all = output.box();
  output.fill({0, 0, all.w, inner.y}, black);
  output.fill({0, inner.bottom(), all.w, all.h - inner.bottom()}, black);
  output.fill({0, inner.y, inner.x, inner.h}, black);
  output.fill({inner.right(), inner.y, all.w - inner.right(), inner.h}, black);
}

}  // namespace

// Rasters come and go as the player travels. Left alone, malloc would raise its bar for mapping a block to
// the size of the first large one freed, and keep the next ones in its heaps, which seldom shrink.
ScreenPainter::ScreenPainter() {
  // Setting the threshold also stops glibc from adjusting it.
  constexpr int mappedFrom = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, mappedFrom);
}

Affine ScreenPainter::letterbox(int width, int height) {
  const Vec2 output{static_cast<float>(width), static_cast<float>(height)};
  const float scale = std::min(output.x / Screen::width, output.y / Screen::height);
  // The bars are floored so that the screen starts on a whole pixel: 1000 pixels around a screen
  // of 801 leave 99.5, so 99. The negative y scale turns upward points into downward pixels, with
  // y = 0 at the lower edge.
  const Vec2 bar = (output - Screen::size * scale) / 2;
  const auto whole = [](float length) { return std::max(0.f, std::floor(length)); };
  return {scale, 0, 0, -scale, {whole(bar.x), whole(bar.y) + Screen::height * scale}};
}

void ScreenPainter::drawFrame(Output& output) {
  toDevice_ = letterbox(output.box().w, output.box().h);
  const PixelBox screen = pixelsOf(wholeScreen);
  clips_ = {wholeScreen};
  marks_ = {{screen, black}};
  drawScreen(*this);
  // A single mark means that nothing was drawn or that an opaque fill hid all before it, so
  // waiting for the workers now cannot be noticed.
  if (const bool covered = marks_.size() == 1; covered) cache_.catchUp();
  fillAround(screen, output);
  for (const Mark& mark : marks_) draw(mark, output);
  // At 1920 x 1080 the budget is about 100 MB. The product starts with a size_t, so it is not
  // worked out in int.
  cache_.endFrame(screensKept * screen.w * screen.h * sizeof(uint32_t));
}

void ScreenPainter::draw(const Mark& mark, Output& output) {
  if (!mark.entry) return output.fill(mark.box, mark.color);
  output.draw(cache_.fetch(*mark.entry), mark.place, mark.box, mark.color);
  // The white copy is faded by the picture's own alpha as well, so a flash does not outlast a
  // picture that fades away.
  if (mark.flash > 0)
    output.draw(cache_.fetchWhite(*mark.entry), mark.place, mark.box, {1, 1, 1, mark.flash * mark.color.a});
}

bool ScreenPainter::shows(const Affine& place, Vec2 size, Color color) const {
  const Rect box = place(Rect{0, 0, size.x, size.y});
  return color.a >= faintest && box.w > 0 && box.h > 0 && box.w < farthest && box.h < farthest &&
         clip().w > 0 && clip().h > 0 && clip().overlaps(box);
}

Vec2 ScreenPainter::pixelsOf(const Affine& place, Vec2 size) const {
  const Vec2 scale = scaleOf(place) * toDevice_.a;
  return {size.x * scale.x, size.y * scale.y};
}

Affine ScreenPainter::placeOf(const RasterCache::Entry& entry, const Affine& place, Vec2 size) const {
  // Applied from right to left: raster pixels to picture units, to screen points, to device
  // pixels. A raster 200 wide for a picture 100 wide is first scaled by 0.5.
  return toDevice_ * place * Affine{size.x / entry.size.x, 0, 0, size.y / entry.size.y};
}

void ScreenPainter::add(RasterCache::Entry& entry, const Affine& place, Color color, float flash) {
  marks_.push_back({pixelsOf(clip()), color, &entry, place, flash});
}

RasterCache::Entry* ScreenPainter::rasterFor(const Picture& picture, const Affine& place, Color color,
                                             Vec2 pixels, Need need) {
  const PictureData& data = picture.data();
  if (shows(place, data.size, color)) return &cache_.picture({&data}, pixels, need);
  // Pictures drawn within a narrower clip are not ordered early.
  if (clip() == wholeScreen && surroundings.contains(place(data.size / 2)) && pixels.length() < farthest)
    cache_.picture({&data}, pixels, Need::Soon);
  return nullptr;
}

void ScreenPainter::picture(const Picture& picture, const Affine& place, Color color, float flash) {
  const Vec2 size = picture.data().size;
  if (auto* entry = rasterFor(picture, place, color, pixelsOf(place, size), Need::Exact))
    add(*entry, snapped(placeOf(*entry, place, size), entry->size), color, flash);
}

// Drawn from a finer raster, it is as sharp between pixels as on them.
void ScreenPainter::moving(const Picture& picture, const Affine& place, float usualScale, Color color,
                           float flash) {
  constexpr float fineness = 1.6f;
  constexpr float largestArea = 512 * 512;  // in screen points; a bigger one would cost too much
  const Vec2 size = picture.data().size;
  // The wanted size stays constant until the scale passes 1.6 times the usual one. With a usual
  // scale of 1, anything up to 1.6 shares one raster; at 2 this gives 1.25, and so a raster for 2.
  const float scale = std::max(usualScale, largestScaleOf(place) / fineness);
  if (size.x * size.y * scale * scale > largestArea) return this->picture(picture, place, color, flash);
  if (auto* entry = rasterFor(picture, place, color, size * (scale * toDevice_.a * fineness), Need::Rough))
    add(*entry, placeOf(*entry, place, size), color, flash);
}

// The tiles are laid in device pixels, so that rounding can neither part them nor make them overlap.
void ScreenPainter::tiled(const Picture& picture, const Affine& place, Color color) {
  const Vec2 size = picture.data().size;
  const Rect tile = place(Rect{0, 0, size.x, size.y});
  // Written as negations so that NaN is turned away too. A minimum width also bounds the number of
  // tiles in the loop below.
  if (!(tile.w >= 1) || !(std::abs(tile.x) < 1e7f)) return;
  Affine first = place;
  // Moves by whole tiles to the copy that spans the clip's centre, so that the test for showing is
  // made on a tile in view. With tiles 100 wide from 0 and a centre at 250, the shift is 200.
  first.offset.x += tile.w * std::floor((clip().centre().x - tile.x) / tile.w);
  auto* entry = rasterFor(picture, first, color, pixelsOf(first, size), Need::Exact);
  if (!entry) return;
  Affine next = snapped(placeOf(*entry, first, size), entry->size);
  const Rect laid = next(Rect{0, 0, entry->size.x, entry->size.y}), room = toDevice_(clip());
  // Steps to the last tile edge at or before the clip's left: from 250 with a width of 100 and a
  // clip at 0, the shift is -300 and the first tile starts at -50.
  const float shift = laid.w * std::floor((room.x - laid.x) / laid.w);
  next.offset.x += shift;
  for (float left = laid.x + shift; left < room.max().x; left += laid.w, next.offset.x += laid.w)
    add(*entry, next, color);
}

void ScreenPainter::sliced(const Picture& picture, Vec2 size, const Affine& place, Color color) {
  if (!shows(place, size, color)) return;
  // Whole units let slight changes of size share a subject, and the minimum of 1 keeps makeRaster
  // from dividing by zero.
  const std::pair slicedTo{std::max(1.f, std::round(size.x)), std::max(1.f, std::round(size.y))};
  auto& entry = cache_.picture({&picture.data(), slicedTo}, pixelsOf(place, size), Need::Exact);
  add(entry, snapped(placeOf(entry, place, size), entry.size), color);
}

void ScreenPainter::text(const TextBlock& block, const Affine& place, Color color) {
  constexpr float largestScale = 8;
  const Affine withMargin = place * Affine{1, 0, 0, 1, {-textMargin, -textMargin}};
  if (!shows(withMargin, block.size + Vec2{2, 2} * textMargin, color)) return;
  const float scale = std::min(largestScaleOf(place) * toDevice_.a, largestScale);
  auto& entry = cache_.text(block, scale);
  // Dividing the raster's size by the scale gives its extent in block units, including the part
  // pixel that rasteriseText rounded up, so the glyphs are not squeezed.
  add(entry, snapped(placeOf(entry, withMargin, entry.size / scale), entry.size), color);
}

void ScreenPainter::fill(const Rect& screen, Color color) {
  if (!shows({1, 0, 0, 1, screen.min()}, screen.size(), color)) return;
  const PixelBox box = pixelsOf(screen.within(clip()));
  // Opaque and covering every pixel of the screen, this fill makes the earlier marks pointless,
  // and their rasters need not be waited for.
  if (color.a >= 1 && box == pixelsOf(wholeScreen)) marks_.clear();
  marks_.push_back({box, color});
}

// Each clip is cut to the one below it, so nested ones can only narrow. The entry made by
// drawFrame has to stay, because `clip` reads the top without a check.
void ScreenPainter::pushClip(const Rect& screen) { clips_.push_back(screen.within(clip())); }
