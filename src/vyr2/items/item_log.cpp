/*
 * Shows queued item entries on a column of bars, each for about a second. Entries come in through
 * the static queue, and update takes the one at the head through two calls: one fills the first
 * free bar, a later one triggers its animation and takes the entry off the queue. While no bar is
 * free, entries wait in order. A routine frees the bar again after its stay.
 */
#include "vyr2/items/item_log.h"

#include "common/language.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

constexpr float staySeconds = 1;
constexpr Vec2 nameSize{182, 28}, messageSize{182, 28};
constexpr float nameX = 0.907f, messageX = 0.52f;

std::string textOf(ItemList entry) {
  switch (entry) {
    case ItemList::None:
      return tr("アイテム枠がいっぱいです", "Item type of bag is full");
    case ItemList::None2:
      return tr("アイテム重量がいっぱいです", "Bag weight is full");
    case ItemList::None3:
      return tr("何もでなかった", "Nothing");
    default:
      return ItemManager::GetItemDataBase(entry).name();
  }
}

}  // namespace

void ItemLog::start() {
  showMode.assign(logDatas.size(), ShowMode::Hide);
  // The queue is static and so outlives any one log; entries pushed before this start are dropped.
  itemLogs.clear();
}

void ItemLog::update() {
  if (itemLogs.empty()) return;
  // A filled bar comes first, since its entry is still at the head of the queue.
  if (const auto filled = std::ranges::find(showMode, ShowMode::Show); filled != showMode.end()) {
    show(filled - showMode.begin());
  } else if (const auto free = std::ranges::find(showMode, ShowMode::Hide); free != showMode.end()) {
    fill(free - showMode.begin());
  }
}

void ItemLog::fill(size_t index) {
  const ItemLogData& bar = logDatas[index];
  const ItemList entry = itemLogs.front();
  bar.itemImage->picture = ItemManager::GetItemDataBase(entry).itemSprite;
  bar.itemName->text = textOf(entry);
  bar.itemName->object().size = isItemKind(entry) ? nameSize : messageSize;
  bar.itemName->object().localPosition = {isItemKind(entry) ? nameX : messageX, 0};
  showMode[index] = ShowMode::Show;
}

void ItemLog::show(size_t index) {
  logDatas[index].bar->get<Animator>()->setTrigger("show");
  // ShowStay keeps both searches in update from picking this bar until HideLog frees it.
  showMode[index] = ShowMode::ShowStay;
  itemLogs.pop_front();
  startRoutine(HideLog(index));
}

Routine ItemLog::HideLog(size_t index) {
  co_await Delay{staySeconds};
  logDatas[index].bar->get<Animator>()->setTrigger("hide");
  showMode[index] = ShowMode::Hide;
}

}  // namespace VYR2
