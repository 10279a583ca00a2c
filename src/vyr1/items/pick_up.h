#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {

class Mover;

// An item that lies in the field. Standing on it for a second hands it to the pick-up log.
class item : public Component {
 public:
  static constexpr int framesToCollect = 60;
  // The standing gauge: the largest progress of any pick-up or warp pad, 0 when there is none.
  static inline int itemp = 0;

  // How far its middle lies below that of a standing player.
  static constexpr float belowPlayer = 0.5f;

  // Where the template of an item's pick-up is published.
  static std::string templatePath(const itemdata& record);

  ItemId itemID = ItemId::Ore;

  void update() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void onDestroy() override;

 private:
  bool collecting() const;
  void advance();
  void collect();
  void clearGauge();

  bool getmode = false;
  int p = 0;
  int cun = 0;  // frames in a row in which this pick-up left the gauge unchanged
  Ref<Mover> character, buggyObj;
};

// The crew record that lies beside the body of that scene, if it has one.
std::optional<ItemId> recordFoundIn(std::string_view scene);

// Removes a once-a-game object that has been taken.
class checkItem : public Component {
 public:
  // Notes that the object of that name in this scene was taken, and saves.
  static void recordTaken(const std::string& objectName);
  // The weapons and tools among what was taken, in any scene.
  static std::vector<ItemId> takenTools();

  void start() override;
};

// Keeps a standing gauge reading from left to right, however its bearer faces.
class itemP : public Component {
 public:
  void update() override { object().setTurnedInWorld(false); }
};

// Shows `window` while the player stands in its shape in the movement mode `no`.
class AlertView : public Component {
 public:
  Ref<Object> window;
  MoveMode no = MoveMode::Free;

  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
};

}  // namespace VYR1
