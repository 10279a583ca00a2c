/*
 * Closes windows before another one takes over, and tells whether one is up. The tanmatu and
 * Tutorial instances are used without a check, so they must exist by the time a function that
 * needs them runs. The map, warp and buggy instances may be null, which counts as closed.
 */
#include "vyr1/story/window_closing.h"

#include "platform/scene/scene.h"
#include "vyr1/items/item_drone.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/warp.h"

namespace VYR1 {

void dismissMenu() {
  if (const auto menu = Scene::find<itembtn>("MainCanvas"); menu && menu->isOpen()) menu->GameOverClose();
}

void dismissBigMap() {
  if (mapui::instance && mapui::instance->mapwin->activeSelf()) mapui::instance->close3();
}

void dismissOwnTerminal() {
  if (tanmatu::instance->selfflag) tanmatu::instance->GameOverSelfClose();
}

void dismissDialogs() {
  Tutorial::instance->dismiss();
  if (tanmatu::instance->flag) tanmatu::instance->GameOverClose();
  // Hidden whatever the terminal's flags say, since it can be up without them; windowCovers()
  // tests it separately too.
  tanmatu::instance->rewardWindow->setActive(false);
  if (warpCanvas::instance && warpCanvas::instance->window->activeSelf())
    warpCanvas::instance->GameOverClose();
  // Hidden directly, because alertClose() would also release the player.
  if (buggy::instance) buggy::instance->alertWindow->setActive(false);
  if (const auto drone = Scene::find<itemdrone>("itemdrone_popup_base")) drone->closebtn();
  weapontab::closeIfPresent();
}

bool windowCovers() {
  const tanmatu& terminal = *tanmatu::instance;
  const bool terminalOpen = terminal.flag || terminal.selfflag || terminal.rewardWindow->activeSelf();
  const bool warpOpen = warpCanvas::instance && warpCanvas::instance->window->activeSelf();
  const bool alertOpen = buggy::instance && buggy::instance->alertWindow->activeSelf();
  const bool mapOpen = mapui::instance && mapui::instance->mapwin->activeSelf();
  const auto menu = Scene::find<itembtn>("MainCanvas");
  // For the drone window, finding its object is enough; the others are judged by a flag, their
  // active state or isOpen().
  return terminalOpen || warpOpen || alertOpen || mapOpen || playerDead() ||
         Tutorial::instance->window->activeSelf() || (menu && menu->isOpen()) ||
         Scene::find("itemdrone_popup_base");
}

}  // namespace VYR1
