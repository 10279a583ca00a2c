/*
 * Opens, closes and switches the pages of the menu by setting objects active. One button drives
 * both directions, and whether itemwin is active decides which. Opening locks the player, close()
 * frees him again, and GameOverClose() does the hiding for close().
 */
#include "vyr1/items/item_menu.h"

#include "common/sound_players.h"
#include "platform/ui/button.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

constexpr Vec2 tabSize{108, 72}, selectedTabSize{121.81f, 72};

}  // namespace

void itembtn::itemlistshow() {
  // Closing is decided before the control check, so an open menu can be closed even while the
  // player is not in control.
  if (isOpen()) return close();
  setSE::SE(setSE::Item);
  if (!playerInControl()) return;
  weapontab::closeIfPresent();
  bag->namedel();
  itemwin->setActive(true);
  lockPlayer();
}

void itembtn::close() {
  setSE::SE(setSE::Back);
  GameOverClose();
  releasePlayer();
}

void itembtn::GameOverClose() {
  for (const Ref<Object>& window : itemmenu5) window->setActive(false);
  itemwin->setActive(false);
}

void itembtn::act(Tab tab) {
  setSE::SE(setSE::Tap);
  showTab(tab);
}

void itembtn::showTab(Tab tab) {
  bag->namedel();
  for (int i = 0; i < std::ssize(menuBtn); ++i) {
    menuBtn[i]->selected = Tab(i) == tab;
    menuBtn[i]->object().size = Tab(i) == tab ? selectedTabSize : tabSize;
  }
  main->setActive(tab == Tab::Bag);
  other->setActive(tab == Tab::Tools);
  itemmenu1->setActive(tab == Tab::Bag || tab == Tab::Tools);
  itemmenu2->setActive(tab == Tab::Status);
  itemmenu3->setActive(tab == Tab::Settings);
}

}  // namespace VYR1
