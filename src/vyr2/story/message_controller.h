#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/game_state.h"

class Animator;
class Image;
class Label;

namespace VYR2 {

// The older message pop-up: the lines of one speaker, advanced on release of the pointer. It opens
// `GameManager::isWaiting` when the last is dismissed. The scripts use `EventManager` instead.
class MessageController : public Component {
 public:
  Ref<Object> messageObject, endObject;
  Ref<Label> messageText;
  // The rest may be absent. The left labels are for speakers without a face.
  Ref<Label> nameText, messageText_left, nameText_left;
  Ref<Image> faceImage;
  Ref<Object> faceImage_noise;
  Ref<Animator> obi_Animation;

  static void SettingCharacter();

  void SetMessage(std::vector<std::string> lines, CharacterList speaker);
  void FlameIn();
  void FlameOut();
  void HideMessageObject();

  void start() override { SettingCharacter(); }
  void update() override;

 private:
  bool speaksAtLeft() const;
  void showSpeaker(const CharacterData& speaker);
  void ShowMessage(const std::string& line);
  void dismiss();

  std::vector<std::string> messages;
  size_t messageIndex = 0;
  bool messageAnimating = false;
  RoutineHandle coroutineShowMessage;
  GameState preGameState = GameState::Main;
  CharacterList characterList = CharacterList::None;
};

}  // namespace VYR2
