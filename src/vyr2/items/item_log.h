#pragma once

#include <deque>

#include "platform/scene/object.h"
#include "vyr2/items/item_list.h"

class Image;
class Label;

namespace VYR2 {

struct ItemLogData {
  Ref<Object> bar;  // its animator has the triggers "show" and "hide"
  Ref<Label> itemName;
  Ref<Image> itemImage;
};

// The column of bars that tell what the player has just got, or why not.
class ItemLog : public Component {
 public:
  enum class ShowMode { Hide, Show, ShowStay };

  static inline std::deque<ItemList> itemLogs;
  static void SetLogItem(ItemList entry) { itemLogs.push_back(entry); }

  std::vector<ItemLogData> logDatas;
  std::vector<ShowMode> showMode;

  void start() override;
  void update() override;

 private:
  void fill(size_t index);
  void show(size_t index);
  Routine HideLog(size_t index);
};

}  // namespace VYR2
