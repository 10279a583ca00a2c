#include "scenes/vyr2/items/pick_up_log.h"

#include "platform/motion/animator.h"
#include "scenes/kit/ui.h"
#include "vyr2/items/item_log.h"

namespace VYR2 {
namespace {

// At the left edge below the thermometer, short and narrow enough to end above the exits' up arrows and
// before the buggy's buttons at an area's left end.
constexpr int barCount = 4;
constexpr Vec2 firstBar{-459, 107}, barSize{220, 32};
constexpr float barSpacing = 34;

ItemLogData buildBar(Object& canvas, Vec2 at) {
  Object& bar = ui::node(canvas, "Bar", {at, {}});
  bar.add<Animator>("vyr2/items/log_bar");
  Object& strip = ui::banner(bar, "strip", {{}, barSize});
  Object& words = ui::node(strip, "Words", {{18, 0}, {}});
  return {.bar = bar,
          .itemName = ui::label(words, {.fontSize = 16, .align = Align::Left, .shadow = true}),
          .itemImage = ui::node(strip, "Icon", {{-90, 0}, {28, 28}}).add<Image>()};
}

}  // namespace

void buildPickUpLog() {
  Object& canvas = ui::canvas("ItemLog", ui::depth::hud);
  Ref<ItemLog> log = canvas.add<ItemLog>();
  for (int i = 0; i < barCount; ++i)
    log->logDatas.push_back(buildBar(canvas, firstBar - Vec2{0, i * barSpacing}));
}

}  // namespace VYR2
