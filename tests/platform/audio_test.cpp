/*
 * Checks sound on two levels. An AudioSource keeps its playing time by the game clock, so those
 * tests only advance Time and need no Mixer. The Mixer tests pull frames as a device would and
 * compare them with the samples decoded straight from the clip. Changes of volume glide, so they
 * let the settling time pass before comparing exact values.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/sdl/audio_device.h"

namespace {

using Frames = std::vector<AudioFrame>;

// Long enough for any glide of the volume to end.
constexpr size_t settling = audioRate / 5;

Frames decoded(const std::string& name) {
  VorbisFile file(AudioClip::named(name).file);
  Frames frames(static_cast<size_t>(file.frameCount()));
  file.read(frames);
  return frames;
}

// Pulls in blocks, as a device does.
Frames listen(Mixer& mixer, size_t count) {
  constexpr size_t block = 1000;
  Frames frames(count);
  // The last block is cut to what remains: 2500 frames are pulled as 1000, 1000 and 500.
  for (size_t at = 0; at < count; at += block)
    mixer.mix(std::span(frames).subspan(at, std::min(block, count - at)));
  return frames;
}

// The largest absolute sample of either channel; 0 means complete silence.
float peak(const Frames& frames) {
  float highest = 0;
  for (const AudioFrame& frame : frames)
    highest = std::max({highest, std::abs(frame.left), std::abs(frame.right)});
  return highest;
}

void pass(int64_t steps) {
  while (steps-- > 0) Time::advance();
}

void startLoop(AudioSource& source, const std::string& name) {
  source.clip = name;
  source.loop = true;
  source.play();
}

TEST(AudioSource, PlaysForTheClipsLengthInStepsNotCountingAPause) {
  AudioSource source;
  source.playOneShot("sounds/buggy");  // two seconds
  pass(100);
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  pass(500);
  source.resume();
  // The clip lasts 120 steps. 100 were played before the pause and the 500 during it do not count,
  // so 19 more leave one step to go.
  pass(19);
  EXPECT_TRUE(source.isPlaying());
  pass(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSource, LoopsAllButAPieceWithAnEnding) {
  for (const auto& [name, loops] : {std::pair{"music/plains", true}, {"music/farewell", false}}) {
    AudioSource source;
    startLoop(source, name);
    pass(AudioClip::named(name).steps);
    EXPECT_EQ(source.isPlaying(), loops) << name;
  }
}

TEST(AudioSource, AnEmptyNameIsSilenceAndAnUnknownOneIsFatal) {
  AudioSource source;
  source.play();
  source.playOneShot("");
  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT([&] { source.playOneShot("sounds/nothing"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("sounds/nothing.ogg")));
}

TEST(AudioDevice, WithoutHardwareSourcesStillPlay) {
  // Set before the device is built, since SDL reads the variable when it starts audio. No driver
  // has this name, so no mixer comes into being.
  setenv("SDL_AUDIODRIVER", "none", 1);
  const AudioDevice device;
  AudioSource source;
  source.playOneShot("sounds/confirm");
  EXPECT_EQ(Mixer::current(), nullptr);
  EXPECT_TRUE(source.isPlaying());
}

TEST(Mixer, ALoopComesRoundWithoutLosingAFrame) {
  Mixer mixer;
  for (const char* name : {"music/ship", "sounds/buggy"}) {  // one streamed, one kept
    const Frames clip = decoded(name);
    AudioSource source;
    startLoop(source, name);
    const Frames heard = listen(mixer, clip.size() + settling);
    // Compares the stretch on both sides of the seam: the last frames of the clip, then its
    // beginning again, where i % clip.size() returns to 0.
    for (size_t i = clip.size() - settling; i < heard.size(); ++i) {
      ASSERT_EQ(heard[i].right, clip[i % clip.size()].right) << name << " at frame " << i;
    }
  }
}

TEST(Mixer, ANewTrackReplacesTheOldAndAnEffectSoundsOverIt) {
  Mixer mixer;
  AudioSource music, effects;
  startLoop(music, "music/plain");
  listen(mixer, settling);
  startLoop(music, "music/ice");
  // By the end of this the new track has advanced by settling frames, which is why it is compared
  // from track[settling] on, while the effect starts at its frame 0.
  listen(mixer, settling);
  effects.setVolume(0.5f);
  effects.playOneShot("sounds/confirm");

  const Frames track = decoded("music/ice"), effect = decoded("sounds/confirm");
  const Frames heard = listen(mixer, effect.size());
  for (size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i].left, track[settling + i].left + 0.5f * effect[i].left, 1e-6) << i;
  }
}

TEST(Mixer, MutingPausingAndStoppingGlideToSilence) {
  const std::function<void(AudioSource&)> ways[] = {[](AudioSource& source) { source.setVolume(0); },
                                                    &AudioSource::pause, &AudioSource::stop};
  Mixer mixer;
  const Frames track = decoded("music/ship");
  for (const auto& silence : ways) {
    AudioSource source;
    startLoop(source, "music/ship");
    listen(mixer, settling);
    silence(source);
    // The first frame after the change must still be within 1% of the untouched track, as a sudden
    // cut would click. The division needs a sample there that is not 0.
    EXPECT_NEAR(listen(mixer, settling)[0].left / track[settling].left, 1, 0.01);
    EXPECT_EQ(peak(listen(mixer, settling)), 0);
  }
}

TEST(Mixer, APileOfLoudEffectsStaysInRange) {
  Mixer mixer;
  AudioSource source;
  for (int i = 0; i < 8; ++i) source.playOneShot("sounds/crash");
  // The lower bound matters too: eight crashes must stay loud, not merely be turned down until
  // they fit below 1.
  EXPECT_THAT(peak(listen(mixer, settling)), testing::AllOf(testing::Gt(0.9f), testing::Le(1.f)));
}

}  // namespace
