/*
 * Fills the status page from GameManager's values whenever it is shown, and decides whether the
 * menu offers to reset the buggy.
 */
#include "vyr2/core/status_window.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr2/core/buddy_look.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

using G = GameManager;

void StatusWindow::LevelRow::show(int level, int firstLevel, int lastLevel) const {
  // Levels need not start at 1, so upgrades are counted from `firstLevel`. With first 1, last 5
  // and level 3, there are 2 upgrades: the text is "LV3" and the first two segments light up. At
  // level 5 the text is "MAX".
  const int upgrades = level - firstLevel;
  levelText->text = level == lastLevel ? "MAX" : "LV" + std::to_string(upgrades + 1);
  for (int i = 0; i < std::ssize(segments); ++i) segments[i]->setActive(i < upgrades);
}

void StatusWindow::onEnable() {
  battery.show(G::batteryLevel, Default::firstVitalLevel, Default::maxBatteryLevel);
  life.show(G::lifeLevel, Default::firstVitalLevel, Default::maxLifeLevel);
  knife.show(G::knifeLevel, 1, Default::maxKnifeLevel);
  buggy.show(G::buggyLevel, 1, Default::maxBuggyLevel);
  deadCountText->text = std::to_string(G::deadCount) + "回";
  mapCompText->text = std::to_string(MapManager::GetMapCompletion()) + "%";
  buddyNameText->text = buddyName(G::followBuddy);
  buddyImage->picture = buddyPortrait(G::followBuddy);
  offerBuggyReset();
}

// Once the story has rolled the buggy out, and only where it is parked.
void StatusWindow::offerBuggyReset() {
  // The button belongs to the menu, not to this page, so it is set both ways on each showing and
  // keeps no earlier answer.
  G::menu->buggyResetButton->setActive(EventManager::CheckFlag(EventFlagList::COULDNOT_FIND_ANIK) &&
                                       !G::playerIsRiding() && G::menu->entryOfCurrentArea());
}

}  // namespace VYR2
