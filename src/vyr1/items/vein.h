#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "vyr1/items/item_table.h"
#include "vyr1/items/respawn_clock.h"

namespace VYR1 {

// An ore vein. Its name must be unique in the game, since it keys the digs left and the clock.
class koumyaku : public Component {
 public:
  NESTED_NAMED_ENUM(Kind, Renewable = 1, OneShot = 2);
  struct GetItem {
    ItemId id;
    int probability;  // percent
  };

  Kind kind = Kind::Renewable;
  int maxhori = 4;  // digs left
  std::vector<GetItem> getitem;
  Ref<Object> _image, _btnCanvas;

  // One dig.
  void get();
  // What a roll of 1 to 100 draws; nothing if the rows add up to less.
  std::optional<ItemId> itemFor(int roll) const;

  void start() override;
  void update() override;

 private:
  enum class Flag { Waiting = 1, Grown = 3 };

  std::string digsKey() const { return "hori_" + object().name; }
  void resumeDigs();
  void itempop();
  void grow();
  void exhaust();

  RespawnClock clock;
  Flag itemflag = Flag::Waiting;
};

}  // namespace VYR1
