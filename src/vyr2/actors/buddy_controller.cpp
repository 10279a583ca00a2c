/*
 * Lets the player choose, change or dismiss the buddy who follows him. Each button goes through
 * ask, which puts the question to the dialog; its confirmation calls follow, which stores the
 * choice and redraws the rows. Who may be chosen depends on the story flags. Sending Anik away
 * while the bag is over its limit also moves goods to the chest.
 */
#include "vyr2/actors/buddy_controller.h"

#include <ranges>

#include "common/language.h"
#include "common/save_data.h"
#include "platform/io/content.h"
#include "platform/ui/button.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

Content texts() { return Content::load("content/vyr2/buddy_panel.yaml"); }
std::string text(std::string_view key) { return texts()[key].as<Text>().get(); }
// The file's sections must bear the names of the Buddy values, since the name serves as the key.
std::string text(Buddy buddy, std::string_view key) { return texts()[enumName(buddy)][key].as<Text>().get(); }

bool available(Buddy buddy) {
  using enum EventFlagList;
  if (buddy == Buddy::Gilbert) return !EventManager::CheckFlag(DEAD_GILBERT);
  if (buddy == Buddy::Yelena) return !EventManager::CheckFlag(DEAD_YELENA);
  // Anik, unlike the other two, must first have been revived.
  return EventManager::CheckFlag(REVIVAL_ANIK) && !EventManager::CheckFlag(DEAD_ANIK);
}

const char* buttonTextKey(Buddy buddy) {
  // Comes first, so a buddy who is lost reads as unavailable even while followBuddy still names
  // him.
  if (!available(buddy)) return "unavailable";
  if (GameManager::followBuddy == buddy) return "stop";
  return GameManager::followBuddy == Buddy::None ? "select" : "change";
}

int excessWeight() { return GameManager::bagWeight - GameManager::MAXBagWeight; }

// Whichever button is pressed while Anik follows, he is the one who stays behind.
bool leavesExcess() { return GameManager::followBuddy == Buddy::Anik && excessWeight() > 0; }

}  // namespace

void BuddyController::GilbertSelect() { ask(Buddy::Gilbert); }
void BuddyController::YelenaSelect() { ask(Buddy::Yelena); }
void BuddyController::AnikSelect() { ask(Buddy::Anik); }

void BuddyController::Setting() {
  for (const Row& row : rows) refresh(row);
}

void BuddyController::refresh(const Row& row) const {
  const bool follows = GameManager::followBuddy == row.buddy;
  row.nameText->text = text(row.buddy, "name");
  row.descText->text = text(row.buddy, "effect");
  Button& button = *row.selectButton;
  button.interactable = available(row.buddy);
  // An unavailable button is drawn as selected too, and so takes the follow colour as well.
  button.selected = follows || !button.interactable;
  button.title->text = text(buttonTextKey(row.buddy));
  button.title->color = button.selected ? followTextColor : defaultTextColor;
  row.followObject->setActive(follows && button.interactable);
}

void BuddyController::ask(Buddy pressed) {
  SEController::SetSE(Sound::Open);
  // Pressing the buddy who already follows means sending him away, so None is handed to follow.
  const bool dismissing = GameManager::followBuddy == pressed;
  std::string question = text(pressed, dismissing ? "dismiss" : "invite");
  if (leavesExcess()) question += "\n" + text("overweight");
  dialog->ask(question, bind(Ref(this), &BuddyController::follow, dismissing ? Buddy::None : pressed));
}

void BuddyController::follow(Buddy buddy) {
  // Must come before followBuddy changes, because leavesExcess asks who follows now. It is asked
  // again here since the question only announced the move.
  if (leavesExcess()) MoveItem();
  GameManager::followBuddy = buddy;
  SaveData::SetInt(SaveKey::followBuddy, static_cast<int>(buddy));
  Setting();
}

void BuddyController::MoveItem() {
  const std::vector<ItemData> bag = ItemManager::GetBagItemDatas();
  std::vector<ItemManager::UseItemList> moves;
  int excess = excessWeight();
  // Goes from the end of the bag to its front and gathers the moves, which are then made in one
  // call. With an excess of 7 and five pieces of weight 3, two go and 1 is left for the rows
  // before it.
  for (const ItemData& row : std::views::reverse(bag)) {
    const int weight = ItemManager::GetItemWeight(row.itemList);
    // Goods without weight are skipped, which also avoids a division by zero. The division rounds
    // down, so no more than the excess leaves the bag.
    const int count = weight > 0 ? std::min(row.inventoryCount, excess / weight) : 0;
    if (count > 0) moves.push_back({row.itemList, count});
    excess -= count * weight;
  }
  ItemManager::moveToChest(moves);
}

}  // namespace VYR2
