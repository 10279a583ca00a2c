/*
 * Asks the player to confirm a warp and shows the battery before and after it. The caller sets
 * warpScene first; setAlert then closes the map, fills in the texts and picks the layout by
 * whether the charge suffices. Yes hands over to the pad of the current scene or, when the charge
 * is short, goes back to the map as No does. Closing restores the affordable layout, on which the
 * next setAlert relies.
 */
#include "common/sound_players.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "vyr1/world/map.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

void setCaption(const Object& button, std::string text) {
  button.findChild("Text")->get<Label>()->text = std::move(text);
}

void showOn(const warpCanvas::Gauge& gauge, int level, int levelBehind) {
  const auto share = [](int units) {
    return static_cast<float>(units) / static_cast<float>(battery::maxbattery);
  };
  // Sizes are copied from the real meter at each showing, so these gauges follow its upgrades.
  gauge.waku->size = battery::instance->waku->size;
  gauge.slider->object().size = gauge.origin->object().size = battery::instance->slider->object().size;
  gauge.slider->setValue(share(level));
  gauge.origin->setValue(share(levelBehind));
}

}  // namespace

void warpCanvas::awake() {
  instance = this;
  // Noted before arrange can move the button to the middle, since this is the place it returns to.
  yesbtn_posX = yesbtn->localPosition.x;
}

void warpCanvas::setAlert() {
  setSE::SE(setSE::Page);
  mapui::instance->close3();
  warpText->text = warpSiteIn(warpScene).question.get();
  setCaption(*yesbtn, tr("はい", "Yes"));
  setCaption(*nobtn, tr("いいえ", "No"));
  window->setActive(true);
  // The charge must exceed the cost: 40 is refused, while 41 warps and leaves 1. A warp therefore
  // can't empty the battery.
  _moveflag = battery::Battery > useBattery;
  _moveflag ? showGauges() : showShortage();
}

void warpCanvas::showGauges() {
  showOn(gaugeBefore, battery::Battery, 0);
  // With a charge of 100 the front bar shows 60 before one of 100, so the strip between them is
  // the cost.
  showOn(gaugeAfter, battery::Battery - useBattery, battery::Battery);
}

void warpCanvas::showShortage() {
  showOn(gaugeBefore, battery::Battery, useBattery - battery::Battery);
  errorText->text = tr("バッテリーが足りません", "short of the battery to do");
  // Replaces the caption that setAlert has just set, since the button now only acknowledges.
  setCaption(*yesbtn, tr("はい", "OK"));
  arrange(false);
}

void warpCanvas::arrange(bool affordable) {
  for (const Ref<Object>& part : {battery_after, nobtn, arrowObj}) part->setActive(affordable);
  errorText->object().setActive(!affordable);
  yesbtn->localPosition.x = affordable ? yesbtn_posX : 0;
}

void warpCanvas::yesbtnTap() {
  setSE::SE(setSE::Open);
  GameOverClose();
  _moveflag ? Scene::find<warp>("warpPoint")->setwarp() : mapui::instance->open();
}

void warpCanvas::nobtnTap() {
  GameOverClose();
  mapui::instance->open();
  setSE::SE(setSE::Back);
}

void warpCanvas::GameOverClose() {
  window->setActive(false);
  Initialize();
}

}  // namespace VYR1
