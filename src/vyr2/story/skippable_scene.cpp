/*
 * Lets the player leave a story scene early, and gives the prologue's script its camera cut and
 * walks. A skip cancels the running event and stops the music before it fades and loads the next
 * scene.
 */
#include "vyr2/story/skippable_scene.h"

#include "common/fade.h"
#include "common/save_data.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

namespace {
constexpr float skipFadeStep = 0.05f;
}

void SkippableScene::start() {
  if (SaveData::GetBool(SaveKey::opAndPrologueWatch, false)) skipButton->setActive(true);
}

void SkippableScene::SkipButton() {
  // Only the first press counts, so the fade and load can't be started twice.
  if (!std::exchange(buttonflag, false)) return;
  SEController::SetSE(Sound::Confirm);
  eventManager->CancelEvent();
  MainSoundController::SetMusic(Music::Stop);
  // The name is copied into the callback, which thus needs nothing of this component later.
  eventManager->fade->FadeIn(skipFadeStep, [scene = nextScene_] { Scene::load(scene); });
}

PrologueController_VYR2::PrologueController_VYR2() : SkippableScene("Main_VYR2") {
  expose("SetCamera", [this] { SetCamera(); });
  expose("CharacterAnimation", [this] { CharacterAnimation(); });
}

// The windows lie on screen canvases, so they need no telling which camera films the set.
void PrologueController_VYR2::SetCamera() {
  Camera::main()->object().setActive(false);
  prologue2Camera->object().setActive(true);
}

void PrologueController_VYR2::CharacterAnimation() {
  walkRight(*gilbert, 1, 2);
  walkRight(*yelena, 3, 3);
}

void PrologueController_VYR2::walkRight(Object& figure, float distance, float seconds) {
  figure.setActive(true);
  figure.get<Animator>()->setBool("move", true);
  // The goal counts from where the figure stands now: from x = -4, a distance of 3 ends at -1.
  Tween(object()).moveLocalX(figure, figure.localPosition.x + distance, seconds);
}

}  // namespace VYR2
