#pragma once

#include <array>

#include "platform/scene/object.h"
#include "vyr1/items/item_table.h"

class Image;

namespace VYR1 {

// Shows the first two things that the targeted creature drops. Its object is "itemRadarM".
class itemRadar : public Component {
 public:
  // The radar is owned.
  static inline bool rader = false;

  // Hidden until the radar is owned.
  Ref<Object> display;
  // Pictures only, so that they can never be picked up.
  std::array<Ref<Image>, 2> obj;

  void setradar();
  // A slot for which there is no drop keeps what it shows.
  void setdropitem(const std::vector<ItemId>& drops);
  void raderreset();
};

}  // namespace VYR1
