/*
 * Checks small shared widgets by what reaches the screen, the event callbacks or the audio source
 * after a known number of frames. A Game is built in each test that needs a scene, and widgets are
 * added inside game.stage. The contact address is worked out from static settings alone and needs
 * no Game.
 */
#include <SDL_image.h>

#include "common/links.h"
#include "common/small_widgets.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "support/game.h"

TEST(Fade, TakesAFixedNumberOfFramesEitherWay) {
  Game game;
  Ref<Fade> fade;
  game.stage([&] { fade = buildFade(); });
  // The counts are not simply 1 / step: 0.02 takes 51 frames instead of 50, and 0.01 takes 101. A
  // step of 2, beyond the whole range, still takes one frame.
  for (const auto& [step, frames] : {std::pair{0.1f, 10}, {0.05f, 20}, {0.02f, 51}, {0.01f, 101}, {2.f, 1}}) {
    for (const auto direction : {&Fade::FadeIn, &Fade::FadeOut}) {
      std::vector<int64_t> ends;
      fade->FadeIn(1, [] { FAIL() << "a replaced fade has called back"; });
      ((*fade).*direction)(step, [&, began = Time::step()] { ends.push_back(Time::step() - began); });
      // 120 frames outlast the longest fade of 101, so a second callback would show up in ends as
      // an extra entry.
      game.wait(120);
      EXPECT_EQ(ends, std::vector<int64_t>{frames}) << step;
    }
  }
}

// Saves the frame as a PNG and reads it back as one number per pixel. Copying w * h numbers in one
// run relies on rows of 32-bit pixels having no padding.
std::vector<uint32_t> pixelsOf(Game& game) {
  const auto file = testDataFolder() / "shot.png";
  game.shot(file);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(file.c_str()), SDL_FreeSurface);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels(
      SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  const auto* first = static_cast<const uint32_t*>(pixels->pixels);
  return {first, first + pixels->w * pixels->h};
}

TEST(TouchEffect, ShowsOverWindowsButNotOverACover) {
  for (const bool covered : {false, true}) {
    Game game;
    game.stage([&] {
      buildMainCamera();
      ui::panel(ui::windowCanvas("Window", ui::depth::dialog), "Panel", {.size = Screen::size});
      buildFade(covered);
      buildTouchEffect();
    });
    const std::vector<uint32_t> before = pixelsOf(game);
    game.tap(Vec2{300, 300});
    EXPECT_EQ(pixelsOf(game) != before, !covered) << (covered ? "covered" : "uncovered");
  }
}

TEST(LongPressButton, RepeatsWhileHeldAndThenAddsNoClick) {
  Game game;
  std::string events;
  game.stage([&] {
    const auto repeat = ui::button(ui::canvas("Canvas", 0), "Plus", {})->object().add<LongPressButton>();
    repeat->_event = [&] { events += '+'; };
    repeat->_event2 = [&] { events += '.'; };
  });
  // The short hold gives _event2 and then a single _event. The long one gives three _events, then
  // _event2, and no further _event on release.
  game.hold("Plus", 30);
  EXPECT_EQ(std::exchange(events, ""), ".+");
  game.hold("Plus", 75);
  EXPECT_EQ(events, "+++.");
}

TEST(ContactButton, FillsInThePhonesFormWithEncodedValues) {
  const Links links{"https://x/form", "https://x/form?p={0}&o={1}&m={2}&v={3}&e={4}"};
  EXPECT_EQ(ContactButton::address(links), "https://x/form");
  // The model name holds "&e={4}" itself. It must come out as %26e%3D%7B4%7D, neither starting a
  // new parameter nor being filled in as the last placeholder.
  Host::setup().device = {"iOS", "iOS 17.1", "Phone 9&e={4}"};
  SystemScript::gameVersion = SystemScript::GameVersion::VYR2;
  EXPECT_EQ(ContactButton::address(links),
            "https://x/form?p=iOS&o=17.1&m=Phone%209%26e%3D%7B4%7D&v=2.0.0&e=VYR+ver2");
}

TEST(MainSoundScript, PlaysFadesMutesAndStopsAcrossScenes) {
  Game game;
  game.loadScene("title");
  const auto source = MainSoundScript::instance->object().get<AudioSource>();
  const auto request = [&](int number) {
    MainSoundScript::setMusic(number);
    game.wait(1);
    return source->volume();
  };
  EXPECT_EQ(request(MainSoundScript::Plains), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  MainSoundScript::fadeType = MainSoundScript::MusicFadeType::OUT;
  game.wait(31);
  // fadeType is still OUT here, so asking for Plains again must not bring the volume back.
  EXPECT_EQ(request(MainSoundScript::Plains), 0);
  MainSoundScript::fadeType = MainSoundScript::MusicFadeType::NONE;
  EXPECT_EQ(request(MainSoundScript::Mute), 0);
  EXPECT_EQ(request(MainSoundScript::Restore), 0.5f);
  request(MainSoundScript::Stop);
  EXPECT_FALSE(source->isPlaying());
}
