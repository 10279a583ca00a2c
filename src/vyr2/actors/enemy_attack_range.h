#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// A trigger under a creature: whom its blow would reach.
class EnemyAttackRange : public Component {
 public:
  Ref<Object> playerObject;

  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
};

}  // namespace VYR2
