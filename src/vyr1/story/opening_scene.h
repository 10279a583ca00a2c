#pragma once

#include "platform/scene/object.h"

class Animator;
class AudioSource;
class Fade;
class Graphic;

namespace VYR1 {

// The prologue: the briefing, and the pictures of the two departures. It runs by a timetable, which waits
// while `Message::eventwait` is set.
class OpeningScene : public Component {
 public:
  static constexpr const char* sceneName = "opening";

  // The briefing room, the three who leave it, and the one who stays.
  Ref<Object> op1;
  Ref<Animator> _ani_op, mobA, mobB, mobC, syujinko;
  // The slides of the briefing: distance, planet, map and crystal.
  Ref<Object> op1_kyori, op1_planet, op1_map, op1_energy;
  Ref<Object> op2, op3, op4, op5;
  Ref<Object> op5_ani1, op5_ani2, op5_ani3;
  // Darkens the screen between two pictures.
  Ref<Graphic> fadeback;
  Ref<Fade> fade;
  Ref<AudioSource> _audioSource;
  std::vector<std::string> audioClip;

  void skip();
  // The sounds of the projector and of the touchdown, and the cues on which the three leave the room.
  void setSE01();
  void setSE04();
  void setAnimMobA();
  void setAnimMobB();
  void setAnimMobC();

  void start() override;
  void update() override;

 private:
  enum class Cut { None, Darkening, Dark, Clearing };
  enum class Shot { Briefing = 1, LiftOff, Silence, Pursuit, Window, Descent, Landing, Field };
  enum Clip { Rumble, Projector, Roar, Thud };
  struct Step {
    float wait;
    Action act;
  };

  std::vector<Step> timetable();
  void followTimetable();
  void bossSays(const char* speech);
  void startSlides();
  void sendCrewOff();
  void cutToNextShot();
  void stepCut();
  void showShot();
  void land();
  void playUnlessBusy(Clip clip);
  void leave();

  std::vector<Step> steps;
  size_t eventnum = 0;
  float eventtime = 0;
  Cut fadestate = Cut::None;
  Shot scenenum = Shot::Briefing;
  bool btntouchflag = true;
};

}  // namespace VYR1
