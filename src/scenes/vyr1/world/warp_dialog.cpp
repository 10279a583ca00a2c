/*
 * Builds the warp dialog, with a battery gauge for before the warp, an arrow, a second gauge for
 * after it, an error text and two answer buttons. All of them are stored in the warpCanvas
 * component, whose methods the buttons call. CentreFrame and FollowBar then keep the gauges in
 * place as lengths and values change.
 */
#include "scenes/vyr1/world/warp_dialog.h"

#include "scenes/kit/meter_bar.h"
#include "scenes/kit/ui.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// Keeps a row centred, however long its battery has grown.
class CentreFrame : public Component {
 public:
  // Places the frame as soon as it is enabled, without waiting for the next update.
  void onEnable() override { update(); }
  // A frame 300 long starts at -150, which centres it as long as it extends to the right from its
  // origin.
  void update() override { object().localPosition.x = -object().size.x / 2; }
};

// Sets the shortfall at the end of what is there.
class FollowBar : public Component {
 public:
  explicit FollowBar(Ref<Slider> leader) : leader(leader) {}

  void update() override {
    const Object& bar = leader->object();
    // With the leading bar at 4, 200 long and at a value of 0.3, this bar begins at 64.
    object().localPosition.x = bar.localPosition.x + bar.size.x * leader->value();
  }

 private:
  Ref<Slider> leader;
};

warpCanvas::Gauge addGauge(Object& row, Color behind) {
  Object& frame = ui::meterFrame(row, {});
  frame.add<CentreFrame>();
  ui::image(frame, "Glyph", "ui/glyphs#battery", {{-20, 0}, {28, 28}}, ui::mint);
  // Made before the mint bar so that the mint one is drawn over it; creating it inside the return
  // statement would reverse that.
  const Ref<Slider> origin = ui::meterBar(frame, behind);
  return {frame, ui::meterBar(frame, ui::mint), origin};
}

}  // namespace

Ref<warpCanvas> buildWarpDialog() {
  Object& canvas = ui::windowCanvas("warpCanvas", ui::depth::window);
  const Ref<warpCanvas> dialog = canvas.add<warpCanvas>();
  Object& window = ui::modalPanel(canvas, "warpWindow", {700, 380});
  dialog->window = window;
  dialog->warpText = ui::label(window, {.at = {0, 128}, .size = {500, 60}, .fontSize = 26, .bold = true});
  ui::closeButton(window, "closebtnTap", bind(dialog, &warpCanvas::closebtnTap));

  dialog->gaugeBefore = addGauge(ui::node(window, "battery_before", {{0, 62}, {}}), ui::amber);
  // Just the first gauge gets this: its amber bar starts where the mint one ends, while in the
  // second gauge it stays behind the mint bar.
  dialog->gaugeBefore.origin->object().add<FollowBar>(dialog->gaugeBefore.slider);
  dialog->arrowObj = ui::image(window, "Arrow", "ui/glyphs#next", {{0, 18}, {32, 32}}, ui::pink)->object();
  dialog->battery_after = ui::node(window, "battery_after", {{0, -26}, {}});
  dialog->gaugeAfter = addGauge(*dialog->battery_after, ui::amber.withAlpha(0.55f));
  dialog->errorText = ui::label(window, {.at = {0, -8}, .fontSize = 24, .color = ui::amber});
  // Hidden at first, as it stands between the arrow and the second gauge.
  dialog->errorText->object().setActive(false);

  dialog->yesbtn =
      ui::button(window, "yesbtnTap", {.at = {-120, -122}, .text = " "}, bind(dialog, &warpCanvas::yesbtnTap))
          ->object();
  dialog->nobtn =
      ui::button(window, "nobtnTap", {.at = {120, -122}, .text = " "}, bind(dialog, &warpCanvas::nobtnTap))
          ->object();
  return dialog;
}

}  // namespace VYR1
