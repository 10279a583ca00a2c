/*
 * Runs the title screen, whose wide background holds two halves, one for each game, and moves
 * between them by drag or button. The pointer reaches followPointer only while nothing scrolls and
 * no earlier press is still down. A drag that goes far enough, or the button, calls beginSwitch,
 * which runs the scroll and the music cross-fade side by side; a shorter drag scrolls back. Both
 * scrolls end in restOn, where gameVersion changes, so until then onSecondHalf still answers for
 * the half being left. scrollAccept is false while a scroll runs.
 */
#include "common/language.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "shell/title_scene.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_key.h"

namespace {

constexpr float scrollStep = 30, alphaStep = 0.1f;
constexpr float pixelsPerCameraUnit = 100;
// The background's x beyond which a drag switches, and beyond which a switch fades the controls back in.
constexpr float dragToSecond = -200, dragToFirst = -1000;
constexpr float revealSecond = -700, revealFirst = -300;

float restX(bool second) { return second ? TitleScene::secondHalfX : 0; }
float stepToward(bool second) { return second ? -scrollStep : scrollStep; }
bool reached(float x, float mark, bool towardSecond) { return towardSecond ? x <= mark : x >= mark; }

// Endings count from 1 and stars from 0, so ending 3 lights stars[2]. A saved number that has no
// star, such as 0, is passed over.
void lightStars(const std::vector<Ref<Animator>>& stars, const std::vector<int>& endings) {
  for (const int ending : endings) {
    if (ending >= 1 && ending <= std::ssize(stars)) stars[ending - 1]->setBool("clear", true);
  }
}

}  // namespace

bool TitleScene::onSecondHalf() { return SystemScript::gameVersion == SystemScript::GameVersion::VYR2; }

AudioSource& TitleScene::track(bool second) const { return second ? *audio_ver2 : *audio_ver1; }

void TitleScene::awake() { VYR2::MainSoundController::SetMusic(VYR2::Music::Stop); }

void TitleScene::start() {
  SystemScript::loadVolumes();
  SystemScript::loadLanguage();
  lightStars(clearStars, VYR1::SaveData::GetList<int>(KeyHelper::getKey(KEY::clearEnding)));
  lightStars(clearStars_ver2, VYR2::SaveData::GetList<int>(VYR2::SaveKey::clearEnding));
  versionText->text = "ver" + Host::appVersion();
  fade->FadeOut(fadeStep);
  // A press held over from the scene before has no starting point to drag from.
  isTouchDown = Input::held();
  after(0.06f, [this] { InfoCheck(); });
  onSecondHalf() ? VYR2TitlePosition() : VYR1TitlePosition();
  track(onSecondHalf()).setVolume(SystemScript::musicVolume / SystemScript::maxVolume);
}

void TitleScene::InfoCheck() {
  const std::string shown = KeyHelper::getKey(KEY::infoCheck);
  if (VYR1::SaveData::GetBool(shown)) return;
  vyr2InfoText[0]->text = tr("VYR2 ついにリリース！", "VYR2 Release!!!");
  vyr2InfoText[1]->text = tr("右の矢印をタップ →", "Let's tap arrow →");
  vyr2InfoWindow->setActive(true);
  // Recorded as soon as the window opens rather than when it is closed, so leaving the scene with
  // it open does not bring it back.
  VYR1::SaveData::SetBool(shown, true);
  VYR1::SaveData::Save();
}

void TitleScene::CloseVYR2InfoWindow() {
  setSE::SE(setSE::Back);
  vyr2InfoWindow->setActive(false);
}

void TitleScene::showArrowOf(bool second) {
  toVer1Button->setActive(second);
  toVer2Button->setActive(!second);
}

// Writes the exact resting x, which followPointer later compares with !=, and full alpha, since a
// scroll can arrive before its fade-in is done.
void TitleScene::restOn(bool second) {
  showArrowOf(second);
  titleBackGround->localPosition.x = restX(second);
  canvasGroup->tint.a = 1;
  SystemScript::gameVersion = second ? SystemScript::GameVersion::VYR2 : SystemScript::GameVersion::VYR1;
  scrollAccept = true;
}

void TitleScene::update() {
  maxVolume = SystemScript::musicVolume / SystemScript::maxVolume;
  const bool resting = scrollAccept && !isTouchDown;
  // Comes before the window test, so a new musicVolume is heard even while a window is open.
  if (resting) track(onSecondHalf()).setVolume(maxVolume);
  if (windowOpenFlag) {
    // The press that opened the window may have dragged the background a little.
    if (scrollAccept) titleBackGround->localPosition.x = restX(onSecondHalf());
    return;
  }
  if (resting) {
    followPointer();
  } else if (Input::pressed()) {
    // A press made during a scroll is marked, so that it does not become a drag from an old
    // starting point once the scroll ends.
    isTouchDown = true;
  }
  if (Input::released()) isTouchDown = false;
}

void TitleScene::followPointer() {
  const Vec2 touch = Camera::main()->screenToWorld(Input::position());
  float& x = titleBackGround->localPosition.x;
  if (Input::pressed()) {
    touchStartPosition = touch;
    backgroundPosition = x;
  } else if (Input::released()) {
    // A plain tap leaves x at its resting place and starts nothing.
    if (x != restX(onSecondHalf())) startRoutine(TitleBackScroll2());
  } else if (Input::held()) {
    // From rest at 0, a pointer moved 2.5 units left gives -250, which is beyond -200 and
    // switches; 1.5 units gives -150, which only shifts the background.
    const float dragged = std::clamp(
        backgroundPosition + pixelsPerCameraUnit * (touch.x - touchStartPosition.x), secondHalfX, 0.f);
    if (onSecondHalf() ? dragged > dragToFirst : dragged < dragToSecond) {
      // Keeps the rest of this press from dragging the half that it arrives at.
      isTouchDown = true;
      beginSwitch();
    }
    x = dragged;
  }
}

void TitleScene::ChangeGameVersionButtonPush() {
  // A second switch in mid-scroll would set two routines moving the same background.
  if (!scrollAccept) return;
  setSE::SE(setSE::Confirm);
  beginSwitch();
}

void TitleScene::beginSwitch() {
  startRoutine(TitleBackScroll());
  startRoutine(MusicFade());
}

// The controls fade out, swap arrows while invisible, and fade in again past the reveal mark. From
// x = 0 the fade-out takes about 10 steps, and -700 is passed on step 24, at -720.
Routine TitleScene::TitleBackScroll() {
  scrollAccept = false;
  vyr2InfoWindow->setActive(false);
  const bool toSecond = !onSecondHalf();
  float& alpha = canvasGroup->tint.a;
  for (bool fadingIn = false;; co_await Delay{0.01f}) {
    alpha = std::clamp(alpha + (fadingIn ? alphaStep : -alphaStep), 0.f, 1.f);
    if (alpha == 0) showArrowOf(toSecond);
    const float x = titleBackGround->localPosition.x + stepToward(toSecond);
    // The last step is not written to the background: restOn sets x instead, so it cannot
    // overshoot.
    if (reached(x, restX(toSecond), toSecond)) co_return restOn(toSecond);
    fadingIn |= reached(x, toSecond ? revealSecond : revealFirst, toSecond);
    titleBackGround->localPosition.x = x;
  }
}

Routine TitleScene::TitleBackScroll2() {
  scrollAccept = false;
  for (const bool second = onSecondHalf();; co_await Delay{0.01f}) {
    const float x = titleBackGround->localPosition.x += stepToward(second);
    if (reached(x, restX(second), second)) co_return restOn(second);
  }
}

Routine TitleScene::MusicFade() {
  constexpr float stepsOut = 30, stepsIn = 20;
  // Picked once, because if the scroll finishes first, restOn makes track(onSecondHalf()) name the
  // other source.
  AudioSource &leaving = track(onSecondHalf()), &entering = track(!onSecondHalf());
  for (;; co_await Delay{0.01f}) {
    leaving.setVolume(leaving.volume() - maxVolume / stepsOut);
    // Held at the setting while the other track is still falling, or it would swell half as loud again.
    entering.setVolume(std::min(entering.volume() + maxVolume / stepsIn, maxVolume));
    // With a setting of 0 the step is 0 too, so a track that is still sounding would never fall
    // and the loop would not end.
    if (maxVolume == 0) leaving.setVolume(0);
    if (leaving.volume() <= 0 && entering.volume() >= maxVolume) co_return;
  }
}

void TitleScene::OptionBtn() {
  if (!scrollAccept) return;
  setSE::SE(setSE::Confirm);
  // While this is set, update ignores the pointer, so a drag over the window does not move the
  // background.
  windowOpenFlag = true;
  optionwin->setActive(true);
}

void TitleScene::OptionCloseBtn() {
  setSE::SE(setSE::Back);
  windowOpenFlag = false;
  optionwin->setActive(false);
}
