/*
 * Runs the game in a real SDL window on a private X server and checks that pointer input reaches a
 * button. A test sends a press, by an external tool or as pushed SDL events, then runs frames and
 * compares what the button logged.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "scenes/kit/ui.h"
#include "support/engine_fixture.h"
#include "support/x_server.h"

// The game's own window, on an X server of its own, with a button in the top right quarter.
class RealWindow : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window.emplace("VYR");
    ui::button(ui::canvas("Canvas", 0), "B", {.at = Screen::size / 4}, note("click"))->onDown = note("down");
    runFrames(5);
  }

  void TearDown() override { window.reset(); }

  void runFrames(int count) {
    while (count-- > 0) window->runFrame();
  }

  Log afterTheClick() {
    for (int i = 0; i < 600 && log.size() < 2; ++i) runFrames(1);
    // Further frames give a second, unwanted click time to show up in the log.
    runFrames(10);
    return heard();
  }

  XServer server{1138, 640};
  std::optional<Window> window;
};

TEST_F(RealWindow, TakesAMouseClick) {
  ASSERT_EQ(std::system("xdotool mousemove 853 160 click 1"), 0);
  EXPECT_EQ(afterTheClick(), (Log{"down", "click"}));
}

TEST_F(RealWindow, TakesOnePressFromAFingerAndItsEmulatedMouse) {
  for (const bool down : {true, false}) {
    // Touch coordinates are fractions of the window: 0.75 of 1138 is 853.5 and 0.25 of 640 is 160,
    // the spot of the mouse events below.
    SDL_Event event{
        .tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .touchId = 1, .x = 0.75f, .y = 0.25f}};
    SDL_PushEvent(&event);
  }
  for (const bool down : {true, false}) {
    SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                               .which = SDL_TOUCH_MOUSEID,
                               .button = SDL_BUTTON_LEFT,
                               .state = down,
                               .x = 853,
                               .y = 160}};
    SDL_PushEvent(&event);
  }
  EXPECT_EQ(afterTheClick(), (Log{"down", "click"}));
}
