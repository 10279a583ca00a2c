#pragma once

#include "platform/scene/scene.h"
#include "vyr2/core/area_list.h"
#include "vyr2/items/drop.h"

namespace VYR2 {

// Creates an item, a vein or a creature, and creates it again some minutes of the wall clock after it has
// gone. The object reports that by a flag in the spawn store, under its own name.
class SponePoint : public Component {
 public:
  // A `Vein_Side` point's own object is the vein.
  enum class SponeType { Item, Vein, Vein_Side, Enemy };
  // Due, present, waiting.
  enum class SponePointState { Generate, Generated, None };

  AreaList sponeArea = AreaList::BaseCamp;
  SponeType sponeType = SponeType::Item;
  Template sponeObj;
  std::string objTag;    // unique: the store's keys are made from it
  double sponeTime = 5;  // minutes
  Ref<Object> veinSide_image;
  std::vector<Drop> drops;  // for a road vein
  Ref<Object> _sponeObj;
  SponePointState sponePointState = SponePointState::None;

  void awake() override;
  void update() override;

 private:
  void moveClockByPause();
  bool due() const;
  void startCountdown();
  void create();
  void restoreSideVein();
  void releaseCreature(Object& creature);

  std::string objectName_, clockKey_, flagKey_;
  // Seconds spent outside `Main` that the clock has not yet been moved by.
  float menuOpenTime = 0;
};

}  // namespace VYR2
