/*
 * Runs one step of a script and settles when the script may go on. SetEvent skips a step whose
 * objects are absent, and gives those that take time or need an answer to methods that see to the
 * gate themselves. All other kinds go through runAtOnce, after which the gate opens immediately.
 * Fades, waits, camera moves and text effects hand gateOpener() to whatever they wait for, so a
 * new step of that sort must do the same or the script stops there.
 */
#include "common/fade.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

namespace {

using Kind = EventData::EventKind;
using MusicState = EventData::MusicState;

// How far past the end of an area a scripted camera may look.
constexpr float viewOvershoot = 0.2f;

void requestMusic(const EventData& step) {
  switch (step.musicState) {
    case MusicState::Play:
      // Fading out asks for no music, so the step's own number is not used.
      if (step.musicFadeType == MusicFadeType::OUT)
        return MainSoundController::SetMusic(Music::None, MusicFadeType::OUT);
      return MainSoundController::SetMusic(step.musicNumber, step.musicFadeType);
    case MusicState::Stop:
      return MainSoundController::SetMusic(Music::Stop);
    case MusicState::Mute:
      return MainSoundController::SetMusic(Music::Mute);
    case MusicState::Remute:
      return MainSoundController::SetMusic(Music::Restore);
    case MusicState::Pause:
      return MainSoundController::SetMusic(Music::Pause);
  }
}

// Any state other than Play stops the sound, Mute and Pause included. The fade type reaches only
// the Normal kind.
void requestSound(const EventData& step) {
  if (step.seState != MusicState::Play) return SEController::SetSE(Sound::Stop);
  if (step.seKind == EventData::SEKind::Normal) return SEController::SetSE(step.seNumber, step.seFadeType);
  if (step.seKind == EventData::SEKind::Enemy) return SEController::EnemySE(step.seNumber);
  SEController::OpeningSE(step.seNumber);
}

// Limits the centre of the view so that its edges stay near the area. With a view 10 wide and the
// left point at 0, a wish for 4 gives 0 + 5 - 0.2 = 4.8, and the view starts at -0.2. The left
// side is tested first, so it wins where an area is too narrow for both. A camera without bounds
// goes where it is told.
float keptWithinArea(const Camera& camera, float x) {
  const Ref<CameraController> bounds = camera.object().get<CameraController>();
  if (!bounds) return x;
  const float half = camera.view().w / 2;
  if (bounds->leftPoint->x() >= x - half) return bounds->leftPoint->x() + half - viewOvershoot;
  if (bounds->rightPoint->x() <= x + half) return bounds->rightPoint->x() - half + viewOvershoot;
  return x;
}

}  // namespace

void EventManager::SetEvent(const EventData& step) {
  // The gate must open here too, or one missing object would hold up the whole script.
  if (!objectsPresent(step)) return SetWaitingFalse();
  switch (step.eventKind) {
    case Kind::Quote:
      return SetQuote(step.quoteDetaBase);
    case Kind::Select:
      return runSelect(step);
    case Kind::Branch:
      return runBranch(step);
    case Kind::Move:
      return runMove(step);
    case Kind::Wait:
      return after(step.waitTime, gateOpener());
    case Kind::SceneFade:
      return runFade(step);
    case Kind::Method:
      return runMethod(step);
    case Kind::MoveCamera:
      return runMoveCamera(step);
    case Kind::TextEffect:
      return runTextEffect(step);
    // A kind that runAtOnce does not know either does nothing, and the script moves on.
    default:
      runAtOnce(step);
      SetWaitingFalse();
  }
}

// Nothing here may wait: SetEvent opens the gate as soon as this returns, even while a camera
// shake is still playing.
void EventManager::runAtOnce(const EventData& step) {
  switch (step.eventKind) {
    case Kind::Animation:
      return runAnimation(step);
    case Kind::ControlObject:
      return runControlObject(step);
    case Kind::ChangeSortingOrder:
      return runChangeSortingOrder(step);
    case Kind::SetMusic:
      return requestMusic(step);
    case Kind::SetSE:
      return requestSound(step);
    case Kind::MoveScene:
      return Scene::load(step.sceneName);
    case Kind::ControlFlag:
      return EventFlag::Write(step.eventFlagList, step.eventFlagOn);
    case Kind::SetPlayerState:
      return runSetPlayerState(step.setPlayerState);
    case Kind::GoalAlert:
      return DeviceController::GoalClear(step.clearConditionList, step.goalAlertOpenFlag);
    case Kind::CameraShake:
      // The camera owns it, so that placing the camera can end it.
      Tween(Camera::main()->object()).shake(Camera::main()->object(), step.shakeRange, step.shakeTime);
      return;
    case Kind::SetGameState:
      GameManager::gameState = step.gameState;
      return;
    // Unlike SetGameState, this also records which ending is meant, before the state changes to
    // Ending.
    case Kind::SetEnd:
      GameManager::ending = step.ending;
      GameManager::gameState = GameState::Ending;
      return;
    default:
      return;
  }
}

void EventManager::runFade(const EventData& step) {
  if (step.fadeKind == EventData::FadeKind::In) return fade->FadeIn(step.fadeTime, gateOpener());
  fade->FadeOut(step.fadeTime, gateOpener());
}

void EventManager::runMoveCamera(const EventData& step) {
  const Ref<Camera> camera = Camera::main();
  // Without an object the camera moves by cameraMoveX from where it is now. With one it goes to
  // that object's x, and cameraMoveX is not used. The limit applies to the end point, which is
  // fixed when the step starts.
  const float wanted =
      step.targetObject.empty() ? camera->object().x() + step.cameraMoveX : actor(step.targetObject).x();
  Tween(object())
      .moveX(camera->object(), keptWithinArea(*camera, wanted), step.cameraMoveTime)
      .then(gateOpener());
}

void EventManager::runTextEffect(const EventData& step) {
  // Text and colour are set only when it appears, so a fade out works on what is already shown.
  const bool appears = step.textEffectFadeKind == EventData::FadeKind::In;
  if (appears) {
    textEffectText->text = shownText(step.textEffectString.get());
    textEffectText->color = step.textEffectColor;
  }
  const float seconds = step.textEffectFadeTime;
  // The time counts twice, once for the fade and once as a pause after it: with 2 seconds the gate
  // opens after 4.
  Tween(object()).fade(*textEffectText, appears ? 1 : 0, seconds).wait(seconds).then(gateOpener());
}

// A script cannot seat him in a buggy this way: that state is ignored and changes nothing.
void EventManager::runSetPlayerState(PlayerState state) {
  if (state == PlayerState::buggyRide) return;
  // The buggy is switched off even if he is not riding it. If he is, he gets down first, while it
  // is still active.
  if (const Ref<BuggyController> buggy = GameManager::targetBuggy) {
    if (GameManager::playerIsRiding()) buggy->SetDownForScene();
    buggy->object().setActive(false);
  }
  // He is on foot now, and the script's end must not seat him in a buggy that he has left.
  if (setPlayerState == PlayerState::buggyRide) setPlayerState = PlayerState::stay;
  // There may be no player, in which case only the buggy and the state kept for the script's end
  // are dealt with.
  if (GameManager::targetPlayer) GameManager::targetPlayer->playerState = state;
}

}  // namespace VYR2
