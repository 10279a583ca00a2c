/*
 * Runs the prologue from a list of steps, each a wait in seconds and an action. update drives two
 * things side by side: the timetable, which counts only while eventwait is clear, and the cut
 * between pictures, which moves on at every update. The boss's speeches and the crew's departure
 * set eventwait, and the end of the message or the last of the crew clears it. The last cut leaves
 * for the next scene instead of showing a picture.
 */
#include "vyr1/story/opening_scene.h"

#include "common/fade.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/core/clock.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene.h"
#include "vyr1/story/message.h"
#include "vyr1/world/areas.h"

namespace VYR1 {
namespace {

constexpr float sceneFadeStep = 0.05f;
// Added once per update, so a cut takes about 100 updates to darken and as many to clear.
constexpr float fadenum = 0.01f;  // of the cuts between pictures
constexpr float secondsToTouchdown = 4;

void swap(Object& from, Object& to) {
  from.setActive(false);
  to.setActive(true);
}

}  // namespace

void OpeningScene::start() {
  MainSoundScript::setMusic(MainSoundScript::Opening);
  steps = timetable();
  // The flag is static and may hold an older value. Set here, it keeps the first step back until
  // the fade has uncovered the room.
  Message::eventwait = true;
  fade->FadeOut(sceneFadeStep, [] { Message::eventwait = false; });
}

std::vector<OpeningScene::Step> OpeningScene::timetable() {
  const auto show = [](Ref<Object> slide) { return bind(slide, &Object::setActive, true); };
  const auto cut = [this] { cutToNextShot(); };
  // Each wait counts from the step before, or from the end of its eventwait: the four slides come
  // 3, 4, 5 and 6 seconds after startSlides. The seven cuts match the shots from LiftOff to Field,
  // so a new picture needs both a cut and a Shot. A cut's wait includes its darkening and
  // clearing.
  return {{0, [this] { bossSays("briefing"); }},
          {0, [this] { startSlides(); }},
          {3, show(op1_kyori)},
          {1, show(op1_planet)},
          {1, show(op1_map)},
          {1, show(op1_energy)},
          {2, [this] { bossSays("order"); }},
          {0, [this] { sendCrewOff(); }},
          {7, cut},
          {11, cut},
          {10, cut},
          {13, cut},
          {10, cut},
          {9, cut},
          {17, cut}};
}

void OpeningScene::update() {
  if (!Message::eventwait && eventnum < steps.size()) followTimetable();
  stepCut();
}

// Runs one step per update at most. A wait of 0 after a speech therefore means as soon as the
// speech has ended, because eventwait stops the count in between.
void OpeningScene::followTimetable() {
  eventtime += Time::delta;
  if (eventtime < steps[eventnum].wait) return;
  eventtime = 0;
  steps[eventnum++].act();
}

void OpeningScene::bossSays(const char* speech) {
  const auto lines = Content::load("content/vyr1/messages.yaml")["opening"][speech].as<std::vector<Text>>();
  Message::eventwait = true;
  Message::instance->setMessage(linesOf(lines), tr("社長", "Boss"), "syatyo");
}

void OpeningScene::startSlides() {
  _ani_op->setInt("op01_anim_int", 1);
  after(2, [this] { setSE01(); });
}

void OpeningScene::setSE01() { _audioSource->playOneShot(audioClip.at(Projector)); }

// setAnimMobA clears eventwait after 1.5 seconds, so the first cut, with its wait of 7, starts
// about 8.5 seconds after this call.
void OpeningScene::sendCrewOff() {
  Message::eventwait = true;
  _ani_op->setInt("op01_anim_int", 2);
  syujinko->setInt("syujinko_int", 1);
  after(0.5f, [this] { setAnimMobC(); });
  after(1, [this] { setAnimMobB(); });
  after(1.5f, [this] { setAnimMobA(); });
}

void OpeningScene::setAnimMobC() { mobC->setInt("mobC_int", 1); }
void OpeningScene::setAnimMobB() { mobB->setInt("mobB_int", 1); }

// He is the last to leave.
void OpeningScene::setAnimMobA() {
  mobA->setInt("mobA_int", 1);
  Message::eventwait = false;
}

// Relies on the order of Shot, whose values follow each other. The new shot is only noted here;
// showShot brings it up once the screen is dark.
void OpeningScene::cutToNextShot() {
  fadestate = Cut::Darkening;
  scenenum = Shot(static_cast<int>(scenenum) + 1);
}

void OpeningScene::stepCut() {
  // Handled an update after full darkness is reached, so the pictures are swapped behind a screen
  // that is already black.
  if (fadestate == Cut::Dark) {
    showShot();
    fadestate = Cut::Clearing;
  }
  float& darkness = fadeback->color.a;
  if (fadestate == Cut::Darkening) {
    darkness = std::min(darkness + fadenum, 1.f);
    // min returns exactly 1 at the limit, so the comparison is sure to hit; max does the same for
    // 0 below.
    if (darkness == 1) fadestate = Cut::Dark;
  } else if (fadestate == Cut::Clearing) {
    darkness = std::max(darkness - fadenum, 0.f);
    if (darkness == 0) fadestate = Cut::None;
  }
}

void OpeningScene::showShot() {
  switch (scenenum) {
    case Shot::LiftOff:
      swap(*op1, *op2);
      return playUnlessBusy(Rumble);
    case Shot::Silence:
      return swap(*op2, *op3);
    case Shot::Pursuit:
      swap(*op3, *op4);
      return playUnlessBusy(Rumble);
    case Shot::Window:
      return swap(*op4, *op5);
    // Descent and Landing swap only the op5_ani objects and leave op5 itself on.
    case Shot::Descent:
      return swap(*op5_ani1, *op5_ani2);
    case Shot::Landing:
      return land();
    case Shot::Field:
      return leave();
    case Shot::Briefing:
      return;
  }
}

// The roar is cut off after four seconds, and the thud of the touchdown takes its place.
void OpeningScene::land() {
  swap(*op5_ani2, *op5_ani3);
  playUnlessBusy(Roar);
  after(secondsToTouchdown, [this] { setSE04(); });
}

void OpeningScene::setSE04() {
  _audioSource->stop();
  _audioSource->playOneShot(audioClip.at(Thud));
}

// A clip that still sounds from an earlier shot goes on instead of being doubled.
void OpeningScene::playUnlessBusy(Clip clip) {
  if (!_audioSource->isPlaying()) _audioSource->playOneShot(audioClip.at(clip));
}

// Goes to the scene that the save names, or to baseScene if it names none; skip writes baseScene
// there instead.
void OpeningScene::leave() {
  fade->FadeIn(sceneFadeStep,
               [] { Scene::load(SaveData::GetString(KeyHelper::getKey(KEY::initScene), baseScene)); });
}

void OpeningScene::skip() {
  // Only the first tap counts, so the fade and the scene change are not started twice.
  if (!std::exchange(btntouchflag, false)) return;
  setSE::SE(setSE::Confirm);
  fade->FadeIn(sceneFadeStep, [] {
    SaveData::SetString(KeyHelper::getKey(KEY::initScene), baseScene);
    SaveData::Save();
    Scene::load(baseScene);
  });
}

}  // namespace VYR1
