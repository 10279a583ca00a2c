/*
 * Fills the menu page whenever it is enabled; after that update rewrites only the playing time, so
 * the other figures stay as they were until the next enabling.
 */
#include "vyr1/world/status_page.h"

#include <fmt/format.h>

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/map.h"

namespace VYR1 {
namespace {

// The first level lights no cell, and the last all of them.
void showLevel(int level, Label& text, const std::vector<Ref<Object>>& cells) {
  // Level 3 lights two cells; with five cells, level 6 lights all and reads MAX. Levels start at
  // 1, since a 0 would wrap to a huge size_t.
  const auto lit = static_cast<size_t>(level - 1);
  text.text = lit >= cells.size() ? "MAX" : fmt::format("LV{}", level);
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->setActive(i < lit);
}

}  // namespace

void menustatus::onEnable() {
  showLevel(mainstatus::shownLevel(mainstatus::MAXbattery), *batteryLvText, batteryGage);
  showLevel(mainstatus::shownLevel(mainstatus::MAXHP), *lifeLvText, lifeGage);
  showLevel(mainstatus::MAXKnife, *knifeLvText, knifeGage);
  languageObjects[0]->text = tr("プレイ時間", "Playing time");
  languageObjects[1]->text = tr("死んだ回数", "Death Count");
  languageObjects[2]->text = tr("MAP完成率", "MAP\ncompletion rate");
  deadcountText->text = fmt::format("{}回", mainstatus::Deadcount);
  mapcompText->text = fmt::format("{}%", map::mapcompletion());
  update();
}

void menustatus::update() {
  const auto seconds = static_cast<int64_t>(mainstatus::time);
  // 3725.9 seconds are cut to 3725 and shown as 01:02:05. Hours do not wrap, so from 100 on they
  // take three digits.
  playtimeText->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace VYR1
