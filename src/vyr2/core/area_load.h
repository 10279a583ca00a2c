#pragma once

#include "platform/scene/object.h"
#include "vyr2/story/event_conditions.h"

namespace VYR2 {

struct ObjectActiveData : EventConditions {
  Ref<Object> target;
  bool objectActive = false;
};

// Shows and hides objects by the story's flags, in order, each time that its area becomes current.
class AreaLoad : public Component {
 public:
  std::vector<ObjectActiveData> objectActiveDataList;

  void onEnable() override {
    for (const ObjectActiveData& entry : objectActiveDataList) {
      if (entry.target && entry.hold()) entry.target->setActive(entry.objectActive);
    }
  }
};

}  // namespace VYR2
