#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/system_manager.h"

class AudioSource;

namespace VYR2 {

// The effect numbers that code asks for; scripts may name any of content/vyr2/sound.yaml.
enum class Sound {
  None = -1,
  Open = 0,
  Confirm = 1,
  Back = 2,
  Refuse = 3,
  Tap = 4,
  Upgrade = 5,
  Product = 6,
  Device = 9,
  Charge = 10,
  Heal = 11,
  PickUp = 12,
  Knife = 13,
  Stone = 15,
  Gun = 17,
  Pickaxe = 18,  // one of three strokes
  Hurt = 19,
  Footstep = 23,  // dropped while anything else plays
  Enemy = 25,
  Typing = 28,
  RepairAlert = 29,
  Page = 30,
  Drink = 32,
  GameOver = 33,
  Roar = 38,
  Spray = 43,
  Repaired = 45,
  Mute = 91,
  Restore = 92,
  Opening = 93,
  Stop = 99,
};

// Plays the effects. Callers post a request, and the last of a frame wins. One is kept across loads.
class SEController : public Component {
 public:
  static inline Ref<SEController> instance;
  // The pending requests.
  static inline Sound no = Sound::None, subno = Sound::None;

  static void SetSE(Sound NO, MusicFadeType fadeType = MusicFadeType::NONE);
  static void SetSE(int NO, MusicFadeType fadeType = MusicFadeType::NONE);
  static void EnemySE(int No);
  static void OpeningSE(int No);

  Ref<AudioSource> audioSource;
  // For the typing sound.
  Ref<AudioSource> subAudioSource;

  void start() override;
  void update() override;

 private:
  void serve(Sound request);
  void followVolume();

  static inline int enemyNo = 0, openingNo = 0;
  float getVolume = 0;
};

}  // namespace VYR2
