/*
 * Plays music and effects on request. Callers only write a number into a player's static `no`; the
 * next update takes it, puts None back and serves it. Mute and Restore come the same way but
 * change the volumes in `SystemScript`, which each update uses right after serving.
 */
#include "common/sound_players.h"

#include "common/single_instance.h"
#include "common/system_script.h"
#include "platform/core/random.h"

namespace {

std::string clipOf(const ClipTable& table, int number) {
  const auto found = table.find(number);
  return found == table.end() ? "" : found->second;
}

// An index outside the list gives an empty name instead of a read past its ends: with four clips,
// both 4 and -1 do.
std::string clipOf(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : "";
}

}  // namespace

void MainSoundScript::setMusic(int request, MusicFadeType fade) {
  fadeType = fade;
  no = request;
}

void MainSoundScript::start() {
  audioSource = object().get<AudioSource>();
  keepSingleInstance(*this);
}

void MainSoundScript::update() {
  if (no != None) serve(std::exchange(no, None));
  stepVolume(*audioSource, SystemScript::musicVolume, fadeType);
}

void MainSoundScript::serve(int request) {
  if (request == Stop) {
    audioSource->clip.clear();
    audioSource->stop();
    // With the track forgotten, a request for the same one starts it again.
    nowNo = None;
  } else if (request == Mute) {
    getvol = std::exchange(SystemScript::musicVolume, 0);
  } else if (request == Restore) {
    SystemScript::musicVolume = getvol;
  } else if (std::exchange(nowNo, request) != request) {
    // Reached only when the number changes, so asking again for the current track does not restart
    // it.
    audioSource->clip = clipOf(audioClip, request);
    audioSource->play();
    audioSource->setVolume(1);
  }
}

void setSE::EnemySE(int clip) {
  no = Creature;
  enemyNo = clip;
}

void setSE::start() {
  audioSource = object().get<AudioSource>();
  noppoflag = true;
  keepSingleInstance(*this);
}

void setSE::update() {
  if (no != None) serve(std::exchange(no, None));
  if (!audioSource->isPlaying()) noppoflag = true;
  // Set after serving, so that a Mute reaches the source in the same update.
  audioSource->setVolume(SystemScript::seVolume / SystemScript::maxVolume);
}

void setSE::serve(int request) {
  if (request == Mute) {
    getvol = std::exchange(SystemScript::seVolume, 0);
  } else if (request == Restore) {
    SystemScript::seVolume = getvol;
  } else if (request == Pickaxe) {
    audioSource->playOneShot(
        clipOf(audioClip_pickel, Random::range(0, static_cast<int>(audioClip_pickel.size()))));
  } else if (request == Creature) {
    audioSource->playOneShot(clipOf(audioClip_enemy, enemyNo));
  } else if (request != Footfall || !audioSource->isPlaying()) {
    // A footfall gets here only while the source is idle; the other effects do not wait for that.
    audioSource->playOneShot(clipOf(audioClip, request));
  }
}
