#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/volume_fade.h"
#include "platform/audio/audio_source.h"

// Clip names by request number; a number without one is silent.
using ClipTable = std::map<int, std::string>;

// The music player of episode 1. It acts on the last request of a frame.
class MainSoundScript : public Component {
 public:
  using MusicFadeType = ::MusicFadeType;
  enum Request {
    None = -1,
    Opening = 1,
    Plains = 2,
    Ship = 3,
    Snow = 5,
    Heat = 6,
    Cave = 9,
    Ending = 10,
    Mute = 91,
    Restore = 92,
    Stop = 99
  };

  static inline int no = None;
  static inline MusicFadeType fadeType = MusicFadeType::NONE;
  static inline Ref<MainSoundScript> instance;

  ClipTable audioClip;
  int nowNo = None;

  static void setMusic(int request) { no = request; }
  static void setMusic(int request, MusicFadeType fade);

  void start() override;
  void update() override;

 private:
  void serve(int request);

  Ref<AudioSource> audioSource;
  float getvol = 0;
};

// The effect player of episode 1 and the shell. It acts on the last request of a frame.
class setSE : public Component {
 public:
  enum Request {
    None = -1,
    Open = 0,
    Confirm = 1,
    Back = 2,
    Refuse = 3,
    Tap = 4,
    Upgrade = 5,
    Process = 6,
    Notice = 7,
    Terminal = 9,
    Charge = 10,
    Heal = 11,
    Item = 12,
    Knife = 13,
    Throw = 15,
    Gun = 17,
    Pickaxe = 18,
    Hurt = 19,
    Noppo = 20,
    IceBall = 21,
    Ember = 22,
    Footfall = 23,
    Blow = 24,
    Creature = 25,
    Warp = 27,
    Typing = 28,
    Goal = 29,
    Page = 30,
    Pad = 31,
    Drink = 32,
    GameOver = 33,
    Mute = 91,
    Restore = 92
  };

  static inline int no = None;
  // True whenever the source is idle.
  static inline bool noppoflag = false;
  static inline int enemyNo = 0;
  static inline Ref<setSE> instance;

  ClipTable audioClip;
  std::vector<std::string> audioClip_pickel, audioClip_enemy;

  static void SE(int request) { no = request; }
  static void EnemySE(int clip);

  void start() override;
  void update() override;

 private:
  void serve(int request);

  Ref<AudioSource> audioSource;
  float getvol = 0;
};
