#include "platform/sdl/window.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <unistd.h>

#include "platform/input/input.h"
#include "scenes/kit/ui.h"
#include "support/engine_fixture.h"

// The desktop's message bus, which SDL loads, keeps one block for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }

// The game's own window, on an X server of its own, with a button in the top right quarter.
class RealWindow : public EngineTest {
 protected:
  void SetUp() override {
    startServer();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window.emplace("VYR");
    ui::button(ui::canvas("Canvas", 0), "B", {.at = Screen::size / 4}, note("click"))->onDown = note("down");
    runFrames(5);
  }

  void TearDown() override {
    window.reset();
    kill(server, SIGTERM);
  }

  void startServer() {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    if ((server = fork()) == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1138x640x24",
             "-nolisten", "tcp", nullptr);
      _exit(127);
    }
    close(ends[1]);
    std::string number;
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  void runFrames(int count) {
    while (count-- > 0) window->runFrame();
  }

  Log afterTheClick() {
    for (int i = 0; i < 600 && log.size() < 2; ++i) runFrames(1);
    runFrames(10);
    return heard();
  }

  pid_t server = 0;
  std::optional<Window> window;
};

TEST_F(RealWindow, TakesAMouseClick) {
  ASSERT_EQ(std::system("xdotool mousemove 853 160 click 1"), 0);
  EXPECT_EQ(afterTheClick(), (Log{"down", "click"}));
}

TEST_F(RealWindow, TakesOnePressFromAFingerAndItsEmulatedMouse) {
  for (const bool down : {true, false}) {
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
