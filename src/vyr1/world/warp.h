#pragma once

#include "common/language.h"
#include "platform/scene/scene.h"
#include "vyr1/world/areas.h"

class Animator;
class Label;
class Slider;

namespace VYR1 {

// One of the four pads.
struct WarpSite {
  int tag = 0;
  Text label, question;
  Destination destination;

  std::string key() const { return "warp_" + std::to_string(tag); }
  bool released() const;
};

const std::vector<WarpSite>& warpSites();
// The scene must have a pad.
const WarpSite& warpSiteIn(std::string_view scene);

// A pad, on the object "warpPoint". Standing on it releases it; from then on each stand offers the map once.
class warp : public Component {
 public:
  int warpTag = 0;
  Ref<Animator> _anim;

  // Leaves for `warpCanvas::warpScene`.
  void setwarp();

  warp() { order = -3; }
  void start() override;
  void update() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;

 private:
  const WarpSite& site() const { return warpSiteIn(Scene::name()); }
  void stoodLongEnough();
  void release();
  void moveScene();
  void setwarped();
  void activeCharacter();

  bool getmode = false;  // the player touches it
  bool _releaseflag = false;
  bool offered = false;  // the map was offered since the player stepped on, or he stood on it on arrival
  int p = 0;             // frames stood on it
  int cun = 0;           // frames in a row in which it left the standing gauge unchanged
};

// Asks whether to warp, and shows what it costs.
class warpCanvas : public Component {
 public:
  // A copy of the battery meter; `origin` shows behind `slider` in another colour.
  struct Gauge {
    Ref<Object> waku;
    Ref<Slider> slider, origin;
  };

  static constexpr int useBattery = 40;
  static inline std::string warpScene;
  static inline Ref<warpCanvas> instance;

  Ref<Object> window;
  Ref<Label> warpText, errorText;
  Gauge gaugeBefore, gaugeAfter;
  Ref<Object> battery_after, arrowObj;
  Ref<Object> yesbtn, nobtn;

  void setAlert();
  void yesbtnTap();
  void nobtnTap();
  void closebtnTap() { nobtnTap(); }
  // For a window that takes over: hides it without opening the map again.
  void GameOverClose();

  void awake() override;

 private:
  void Initialize() { arrange(true); }
  void arrange(bool affordable);
  void showGauges();
  void showShortage();

  float yesbtn_posX = 0;
  bool _moveflag = false;  // the battery can pay for it
};

}  // namespace VYR1
