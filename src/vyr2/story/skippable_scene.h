#pragma once

#include "platform/scene/object.h"

class Camera;

namespace VYR2 {

class EventManager;

// A story scene that may be skipped, once the main scene has been reached in any game.
class SkippableScene : public Component {
 public:
  Ref<EventManager> eventManager;
  Ref<Object> skipButton;

  void SkipButton();

  void start() override;

 protected:
  explicit SkippableScene(std::string nextScene) : nextScene_(std::move(nextScene)) {}

 private:
  std::string nextScene_;
  bool buttonflag = true;
};

class OpeningController_VYR2 : public SkippableScene {
 public:
  OpeningController_VYR2() : SkippableScene("PrologueScene_VYR2") {}
};

class PrologueController_VYR2 : public SkippableScene {
 public:
  PrologueController_VYR2();

  Ref<Object> gilbert, yelena;
  // Films the crash site; it starts switched off.
  Ref<Camera> prologue2Camera;

  // For the script: cuts to the crash site, and brings the two out of the wreck.
  void SetCamera();
  void CharacterAnimation();

 private:
  void walkRight(Object& figure, float distance, float seconds);
};

}  // namespace VYR2
