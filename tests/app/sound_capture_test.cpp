/*
 * Records what the game sends to the audio device and recognises clips in it by correlation.
 * `Tape` gives SDL a named pipe as its output and takes one step's worth of sound after each game
 * step. `shareOf` then compares the recording with a clip's file at the offsets where it could
 * have begun. The fixture joins the two, and its tests check crossfades, mixing, silence and the
 * change of track between regions.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/vorbis_file.h"
#include "platform/core/clock.h"
#include "platform/sdl/audio_device.h"
#include "support/vyr2_game.h"

namespace {

using Frames = std::vector<AudioFrame>;

// SDL's disk driver writes into a small pipe, from which each step takes its share. So the sound keeps pace
// with the steps, however busy the machine is.
class Tape {
 public:
  explicit Tape(Harness& game) : game_(game) {
    const std::string path = testDataFolder() / "sound";
    mkfifo(path.c_str(), 0600);
    // Without `O_NONBLOCK` this would wait for a writer, which comes only with the device below.
    // The next call clears the flag again, so that later reads wait for sound.
    pipe_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(pipe_, F_SETFL, 0);
    // A full pipe stops the writer, so its size limits how far the sound can run ahead of the
    // steps.
    fcntl(pipe_, F_SETPIPE_SZ, 4096);
    // SDL reads these when the device opens, so they must be set before `emplace`.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    device_.emplace();
    game.afterEachStep = [this] { takeOneStep(); };
  }

  // The device may be stuck writing into a full pipe, so another thread empties it while the
  // device closes. Once the writing end is gone `read` returns 0, the thread ends, and the pipe
  // can be closed.
  ~Tape() {
    game_.afterEachStep = nullptr;
    std::thread drain([this] {
      for (char bytes[4096]; read(pipe_, bytes, sizeof bytes) > 0;) continue;
    });
    device_.reset();
    drain.join();
    close(pipe_);
  }

  Frames record(int steps) {
    heard_.clear();
    game_.wait(steps);
    return heard_;
  }

 private:
  void takeOneStep() {
    constexpr size_t frames = audioRate / Time::stepsPerSecond;
    heard_.resize(heard_.size() + frames);
    char* const end = reinterpret_cast<char*>(heard_.data() + heard_.size());
    // A read may bring less than asked. With 40 bytes left, the next one goes to `end - 40`. End
    // of file or an error ends the loop.
    for (ssize_t left = frames * sizeof(AudioFrame), got = 1; left > 0 && got > 0; left -= got)
      got = read(pipe_, end - left, left);
  }

  Harness& game_;
  int pipe_;
  std::optional<AudioDevice> device_;
  Frames heard_;
};

// How much of what was heard is that clip, from 0 to 1: their best correlation within the clip's first
// seconds. `heard` must begin after the clip has.
double shareOf(const std::string& name, const Frames& heard, int lastStep) {
  constexpr size_t deviceBuffer = 1024, stride = 8, seconds = 6;
  // Longer than the seconds searched by the length of the recording, so that `shift + i` stays
  // inside even at the last shift.
  Frames clip(seconds * audioRate + heard.size());
  VorbisFile(AudioClip::named(name).file).read(clip);
  // A sound begins where one of the device's buffers does.
  const size_t began = static_cast<size_t>(lastStep) * audioRate / Time::stepsPerSecond - heard.size();
  double best = 0;
  // If the recording began at frame 5000, a clip that started on a buffer's edge is 5000 % 1024 =
  // 904 frames in, or 1928, 2952 and so on. Only these shifts are tried.
  for (size_t shift = began % deviceBuffer; shift < seconds * audioRate; shift += deviceBuffer) {
    // The tiny start values keep silence from dividing by zero.
    double both = 0, own = 1e-9, other = 1e-9;
    for (size_t i = 0; i < heard.size(); i += stride) {
      const double a = heard[i].left, b = clip[shift + i].left;
      both += a * b, own += a * a, other += b * b;
    }
    best = std::max(best, both / std::sqrt(own * other));
  }
  return best;
}

class SoundCapture : public testing::Test {
 protected:
  static constexpr double alone = 0.99, present = 0.3;

  void listen(int steps) { heard = tape.record(steps); }
  double share(const std::string& clip) const {
    return shareOf(clip, heard, static_cast<int>(Time::step() - firstStep));
  }

  void expectMixed(const std::string& clip) const {
    const double part = share(clip);
    EXPECT_TRUE(part > present && part < alone) << clip << " makes up " << part;
  }

  // The order matters: `firstStep` is taken just before the tape starts, so that steps and
  // recorded frames count from the same point, and the tape is destroyed before the game that it
  // refers to.
  VYR2::Vyr2Game game;
  const int64_t firstStep = Time::step();
  Tape tape{game};
  Frames heard;
};

TEST_F(SoundCapture, TheTitleCrossfadesItsTracks) {
  game.loadScene("title");
  game.wait(60);
  listen(12);
  EXPECT_GT(share("music/title_vyr1"), alone);
  // Effects are muted so that the button's press adds nothing to the two tracks.
  SystemScript::seVolume = 0;
  game.tap("ChangeGameVersionButtonPush");
  game.wait(10);
  listen(12);
  expectMixed("music/title_vyr1");
  expectMixed("music/title_vyr2");
  game.wait(60);
  listen(12);
  EXPECT_GT(share("music/title_vyr2"), alone);
}

TEST_F(SoundCapture, AnEffectSoundsOverTheMusicAndVolumeZeroIsSilence) {
  game.loadScene("title");
  game.wait(60);
  setSE::SE(setSE::Upgrade);
  game.wait(10);
  listen(20);
  expectMixed("sounds/upgrade");
  expectMixed("music/title_vyr1");
  SystemScript::musicVolume = SystemScript::seVolume = 0;
  // Time for sound mixed at the old volumes to pass before listening.
  game.wait(30);
  setSE::SE(setSE::Upgrade);
  listen(30);
  EXPECT_TRUE(
      std::ranges::all_of(heard, [](AudioFrame frame) { return frame.left == 0 && frame.right == 0; }));
}

TEST_F(SoundCapture, TheTrackChangesAtARegionsBorder) {
  using VYR2::AreaList;
  game.loadScene("title");
  game.quietStory();
  const VYR2::AreaPlan& plain = planOf(AreaList::NormalArea13);
  game.enter(plain.area, plain.xOfCell(plain.exitTo(AreaList::GreenArea1)->cell));
  game.wait(90);
  listen(12);
  EXPECT_GT(share("music/plain"), alone);
  ASSERT_TRUE(game.goTo(AreaList::GreenArea1));
  game.wait(90);
  listen(12);
  EXPECT_GT(share("music/green"), alone);
}

}  // namespace
