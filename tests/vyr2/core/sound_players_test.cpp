/*
 * Checks how music and effect requests play out over frames, by reading the audio sources
 * themselves. Requests go through static calls and are looked at after a frame has run, which is
 * why `request` waits for one. Both volumes are set to 5, which the sources show as 0.5. The
 * controllers are looked up at each use, so the checks still hold after a new stage.
 */
#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "support/game.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {
namespace {

class Vyr2Sound : public testing::Test {
 protected:
  Vyr2Sound() {
    game.stage([] {});
    SystemScript::musicVolume = SystemScript::seVolume = 5;
    game.wait(1);
  }

  void request(auto music, MusicFadeType fade = MusicFadeType::NONE) {
    MainSoundController::SetMusic(music, fade);
    game.wait(1);
  }

  Game game;
  AudioSource& music() { return *Scene::find<MainSoundController>()->audioSource; }
  SEController& effects() { return *Scene::find<SEController>(); }
};

TEST_F(Vyr2Sound, TheCurrentTrackIsNotStartedAgainUntilItHasBeenStopped) {
  request(Music::Ship);
  EXPECT_TRUE(music().isPlaying());
  request(Music::Pause);
  request(Music::Ship);
  EXPECT_FALSE(music().isPlaying());
  request(Music::Stop);
  request(Music::Ship);
  game.stage([] {});
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip, "music/ship");
}

TEST_F(Vyr2Sound, MusicFadesInThirtyFramesAndRunsOnInSilence) {
  request(Music::Ship);
  request(Music::None, MusicFadeType::OUT);
  // `request` has already run one frame, so this makes 15 of 30 and leaves half of 0.5.
  game.wait(14);
  EXPECT_NEAR(music().volume(), 0.25f, 0.001f);
  game.wait(30);
  EXPECT_EQ(music().volume(), 0);
  EXPECT_TRUE(music().isPlaying());
  request(Music::BigOctopus, MusicFadeType::IN);
  game.wait(30);
  EXPECT_EQ(music().volume(), 0.5f);
  request(Music::Mute);
  EXPECT_EQ(music().volume(), 0);
  request(Music::Restore);
  EXPECT_EQ(SystemScript::musicVolume, 5);
}

TEST_F(Vyr2Sound, TypingWaitsForAFreeFrameAndAFadeOutStopsTheEffects) {
  SEController::SetSE(Sound::Typing);
  SEController::SetSE(Sound::Roar, MusicFadeType::OUT);
  game.wait(1);
  EXPECT_FALSE(effects().subAudioSource->isPlaying());
  game.wait(1);
  EXPECT_TRUE(effects().subAudioSource->isPlaying());
  // With the two frames before, this is frame 29, the last one on which the effect is heard. Frame
  // 30 stops it and frame 31 shows the volume back at 0.5.
  game.wait(27);
  EXPECT_TRUE(effects().audioSource->isPlaying());
  game.wait(1);
  EXPECT_FALSE(effects().audioSource->isPlaying());
  game.wait(1);
  EXPECT_EQ(effects().audioSource->volume(), 0.5f);
}

}  // namespace
}  // namespace VYR2
