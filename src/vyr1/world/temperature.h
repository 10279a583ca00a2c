#pragma once

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

class Animator;
class Image;
class Slider;

namespace VYR1 {

// The temperature gauge, on the object "ondoSlider". It also counts down the two drinks.
class ondo : public Component {
 public:
  using ONDO = Zone;

  static constexpr float drinkSeconds = 120;
  static inline Ref<ondo> instance;

  Ref<Slider> slider;
  Ref<Image> fill;
  Color c1, c2, c3, c4;  // of the fill, by zone
  // The marks of the drink against heat and of the drink against cold; their fill is the time left.
  Ref<Image> coldDrink, hotDrink;
  Ref<Animator> anim, batteryAnim;

  // Whether a drink wards off that zone's extra drain.
  static bool protectedIn(Zone zone);
  static void SaveOndo();

  ONDO getondo() const { return ondoType; }
  void ondochange(ONDO zone);

  ondo() { order = -8; }
  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void onSceneChange() override { SaveOndo(); }
  void onQuit() override { SaveOndo(); }

 private:
  ONDO ondoType = ONDO::normal;
};

}  // namespace VYR1
