#pragma once

#include "platform/scene/object.h"

class Image;

namespace VYR2 {

// Yelena's radar: shows what the creature under attack may drop.
class YelenaController : public Component {
 public:
  std::vector<Ref<Image>> itemImages;

  void SetYelenaRadar(const Object& enemyObject);
  void RadarReset();
};

}  // namespace VYR2
