#pragma once

#include <array>

#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "vyr1/world/areas.h"

class Camera;
class Label;
class Shape;
class Slider;

namespace VYR1 {

class warpCanvas;

// The pins on the map and, as a component, one of the pop-ups that place them.
class mappop : public Component {
 public:
  static constexpr int maxpin = 10;

  // In placing order; `pinpos` holds the map positions by which a long press finds them.
  static inline std::vector<Ref<Object>> pin;
  static inline std::vector<Vec2> pinpos;

  // The map's controls, which hide while a pop-up shows.
  std::vector<Ref<Object>> controls;
  Ref<Label> t1;  // the count
  Ref<Label> t2;  // the notice of the limit, on a banner

  // Makes the saved pins anew.
  static void reload();
  static void Save();
  // The buggy's pin, on the current cell, or on the one where it has been put.
  static void pin4();
  static void pinBuggyAt(Cell cell);
  static void removeBuggyPin();

  // A long press has ended there: removes the pin under it, or offers a new one.
  void act(Vec2 world, Vec2 mapPosition);
  void pin1() { place("pin1"); }
  void pin2() { place("pin2"); }
  void pin3() { place("pin3"); }
  void hide();

  void update() override;

 private:
  void place(const std::string& name);
  void dismiss();
  void showLimitNotice();
  void delt2();

  bool flag = false;  // the next release dismisses it
  // The press that opened it may be held on past the second: only a later one dismisses it.
  Pointer::Moment openedAt = 0;
  Vec2 pos1, pos2;
};

// Pans the big map and watches for long presses. It stands on the map camera.
class mappin : public Component {
 public:
  Ref<Camera> cam;
  std::array<Ref<mappop>, 4> pops;  // lower left, lower right, upper right, upper left
  Ref<::Slider> slider;
  Ref<Object> bigmapwin;
  Ref<Shape> mapback;
  Ref<Object> waitef;  // shows at the pointer during a long press
  Ref<warpCanvas> warpWindow;

  // The zoom slider is being dragged, which is no long press.
  void Slider() { TouchUp(); }

  void warpKyotenBtn() { chooseWarp(0); }
  void warpApointBtn() { chooseWarp(1); }
  void warpBpointBtn() { chooseWarp(2); }
  void warpCpointBtn() { chooseWarp(3); }

  void update() override;

 private:
  bool readTouches();
  void readMouse();
  void TouchDown();
  void TouchUp();
  void TouchMove();
  void countLongPress();
  void openPopUp();
  void chooseWarp(size_t index);

  Vec2 offset;
  int cun = 0;
  bool flag = false;     // a press is held
  bool mapflag = false;  // it began on the map
};

// On the zoom slider.
class mapsliderevent : public Component {
 public:
  Ref<mappin> mapcamera;

  void start() override;
};

}  // namespace VYR1
