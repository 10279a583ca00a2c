/*
 * Plays one of three endings as a chain of timed callbacks. start reads the ending's number from
 * the save, and the matching play method shows its object and sets the timers for pictures, staff
 * roll and music. All three paths end in moveTitleScene, which reduces the save and then fades to
 * the title.
 */
#include "vyr1/story/ending_scene.h"

#include "common/fade.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene.h"

namespace VYR1 {
namespace {

constexpr float pictureFadeStep = 0.05f, lastFadeStep = 0.01f;

// Indices into end1_scene, in playing order: changePicture hides the picture at index - 1, so none
// can be skipped.
enum ReturnPicture { LiftOff, Astern, Flight, Office };

void fadeOutMusic() { MainSoundScript::fadeType = MainSoundScript::MusicFadeType::OUT; }

// The fade type is static and would outlast this scene, so the OUT of fadeOutMusic is taken back
// here.
void goToTitle() {
  MainSoundScript::setMusic(MainSoundScript::Stop);
  MainSoundScript::fadeType = MainSoundScript::MusicFadeType::NONE;
  Scene::load("title");
}

}  // namespace

void EndingScene::start() {
  MainSoundScript::setMusic(MainSoundScript::Ending);
  // FadeOut uncovers the screen and FadeIn covers it.
  fadeCanvas->FadeOut(pictureFadeStep);
  endingKind = Ending(SaveData::GetInt(KeyHelper::getKey(KEY::endingKind)));
  switch (endingKind) {
    case Ending::Return:
      return playReturn();
    case Ending::Escape:
      return playEscape();
    case Ending::Remain:
      return playRemain();
  }
  // Reached when the saved number is none of the three. Without initScene the title does not
  // resume an ending that cannot be played.
  SaveData::Remove(KeyHelper::getKey(KEY::initScene));
  SaveData::Save();
  goToTitle();
}

void EndingScene::show(Object& ending) {
  saveEndingReached(endingKind);
  ending.setActive(true);
  endrollAnim = ending.findChild("EndrollCanvas")->get<Animator>();
}

// Each wait inside a callback counts from the moment the last picture is uncovered, so the fades
// add to the 13 and 4 seconds.
void EndingScene::playReturn() {
  show(*end1);
  after(6.5f, [this] { _audioSource->playOneShot(audioClip.at(0)); });
  changePicture(Astern, 13, [this] {
    _audioSource->stop();
    changePicture(Flight, 4, [this] { flyHome(); });
  });
}

// The waits of 27.3 and 30 seconds start together, so the music begins to fade before the last
// picture change, which stops it.
void EndingScene::flyHome() {
  rollStaff();
  after(27.3f, fadeOutMusic);
  changePicture(Office, 30, [this] { after(10, [this] { moveTitleScene(); }); });
}

// index must be at least 1, since index - 1 is hidden. The swap happens while the screen is
// covered.
void EndingScene::changePicture(size_t index, float seconds, Action shown) {
  const Action swapPictures = [this, index, shown] {
    if (index == Office) MainSoundScript::setMusic(MainSoundScript::Stop);
    end1_scene[index - 1]->setActive(false);
    end1_scene[index]->setActive(true);
    fadeCanvas->FadeOut(pictureFadeStep, shown);
  };
  after(seconds, [this, swapPictures] { fadeCanvas->FadeIn(pictureFadeStep, swapPictures); });
}

void EndingScene::playEscape() {
  show(*end2);
  after(8, [this] { rollStaff(); });
  after(30, [this] { end2->get<Animator>()->setTrigger("kaeru"); });
  endWithTheMusic();
}

void EndingScene::playRemain() {
  show(*end3);
  after(10, [this] { rollStaff(); });
  endWithTheMusic();
}

void EndingScene::rollStaff() { endrollAnim->setTrigger("start"); }

// Both waits start with the ending, which leaves the music two seconds to fade before the last
// fade begins.
void EndingScene::endWithTheMusic() {
  after(42, fadeOutMusic);
  after(44, [this] { moveTitleScene(); });
}

// The save is reduced first, so the title loads only after carryOver is done.
void EndingScene::moveTitleScene() {
  carryOver(endingKind);
  fadeCanvas->FadeIn(lastFadeStep, goToTitle);
}

}  // namespace VYR1
