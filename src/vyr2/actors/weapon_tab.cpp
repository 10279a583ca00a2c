#include "vyr2/actors/weapon_tab.h"

#include "platform/render/picture.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {
namespace {

constexpr int fullStrides = 5;
constexpr float stride = 0.4f, lastStride = 0.3f;  // field units

}  // namespace

void WeaponTab::OpenButton() {
  if (!inMain()) return;
  startSlide(mode == Mode::show ? Mode::hide : Mode::show);
  if (mode == Mode::show) SEController::SetSE(Sound::PickUp);
}

void WeaponTab::update() {
  if (slide) return advanceSlide();
  if (!inMain() && mode == Mode::show) startSlide(Mode::hide);
}

void WeaponTab::startSlide(Mode to) {
  // A slide that is cut short is finished first, or the tab would creep away from its place.
  while (slide) advanceSlide();
  mode = to;
  slide = true;
  slidecount = 0;
}

void WeaponTab::advanceSlide() {
  slide = slidecount++ < fullStrides;
  const float distance = (slide ? stride : lastStride) * pixelsPerUnit;
  object().localPosition.x += mode == Mode::show ? distance : -distance;
}

}  // namespace VYR2
