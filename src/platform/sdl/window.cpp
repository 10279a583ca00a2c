/*
 * Opens the window and its renderer, turns SDL events into input for the game, and paces the
 * steps. `runFrame` is the body of the main loop: it hands waiting events to `handle`, which feeds
 * `InputFeed`, runs the engine steps that have come due, draws through `Parts` and sleeps until
 * the next step. `nextStep_` carries the schedule from one frame to the next, and `open_` turns
 * false on a quit event.
 */
#include "platform/sdl/window.h"

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/software_output.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/machine.h"
#include "platform/sdl/renderer_output.h"
#include "platform/sdl/screen_painter.h"

namespace {

constexpr double stepSeconds = 1.0 / Time::stepsPerSecond;
constexpr int mostStepsAtOnce = 4;

double now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Without a graphics device GL is only emulated, at several times the cost of drawing in software.
bool hasGraphicsDevice() {
  return std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/nvidiactl");
}

SDL_Window* openWindow(const std::string& title) {
  // Set before the video system starts. With touch and mouse each imitating the other, one press
  // could arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (!hasGraphicsDevice()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // SDL falls back on a driver that shows nothing.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw FatalError("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width,
                       Screen::height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw FatalError(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, Screen::width / 4, Screen::height / 4);
  return window;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
  // Vertical sync is asked for only with a real device; otherwise the delay in `runFrame` sets the
  // pace.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, hasGraphicsDevice() ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
  return renderer;
}

// The memory that a software renderer presents, if we can draw into it ourselves.
const SDL_Surface* plainSurface(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // SDL does not allow a window surface beside an accelerated renderer. It is asked for again at
  // each frame, as resizing the window invalidates it. Both accepted formats hold 32-bit pixels
  // with the colours in the same places.
  const SDL_Surface* surface = info.flags & SDL_RENDERER_SOFTWARE ? SDL_GetWindowSurface(window) : nullptr;
  const Uint32 format = surface ? surface->format->format : 0;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

// `at` is in the window's coordinates, or in shares of its size.
Vec2 screenPoint(SDL_Window* window, Vec2 at, bool shares) {
  int width = 0, height = 0;
  // The window's size and not the renderer's output, which can have more pixels on a high-density
  // display, because mouse events come in window coordinates.
  SDL_GetWindowSize(window, &width, &height);
  if (shares) at = {at.x * static_cast<float>(width), at.y * static_cast<float>(height)};
  return ScreenPainter::letterbox(width, height).inverse()(at);
}

void feedFinger(SDL_Window* window, const SDL_TouchFingerEvent& finger) {
  // An unknown device, which SDL numbers -1, still counts as a touch screen.
  if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
    return;  // a touch pad moves the mouse
  const TouchPhase phase = finger.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : finger.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
  InputFeed::finger(finger.fingerId, phase, screenPoint(window, {finger.x, finger.y}, true));
}

void feedMouse(SDL_Window* window, const SDL_Event& event) {
  const auto point = [&](int x, int y) {
    return screenPoint(window, {static_cast<float>(x), static_cast<float>(y)}, false);
  };
  // Only a reference into the event union; its fields mean something just for button events, so
  // motion is sorted out first.
  const SDL_MouseButtonEvent& click = event.button;
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) InputFeed::mouseMove(point(event.motion.x, event.motion.y));
  } else if (click.which != SDL_TOUCH_MOUSEID &&
             (click.button == SDL_BUTTON_LEFT || click.button == SDL_BUTTON_RIGHT)) {
    InputFeed::mouseButton(click.button == SDL_BUTTON_RIGHT, click.state == SDL_PRESSED,
                           point(click.x, click.y));
  }
}

}  // namespace

struct Window::Parts {
  // The order matters: the renderer is built from the window and its output from the renderer, and
  // they are destroyed in reverse, the window last.
  Sdl<SDL_Window> window;
  Sdl<SDL_Renderer> renderer{openRenderer(window.get())};
  RendererOutput rendererOutput{renderer.get()};
  ScreenPainter painter{};
  AudioDevice audio{};

  void drawFrame() {
    if (const SDL_Surface* surface = plainSurface(window.get(), renderer.get())) {
      SoftwareOutput output(bitmapOf(*surface));
      painter.drawFrame(output);
    } else {
      painter.drawFrame(rendererOutput);
      rendererOutput.dropUnusedTextures();
    }
    SDL_RenderPresent(renderer.get());
  }
};

Window::Window(const std::string& title) : parts_(new Parts{Sdl<SDL_Window>(openWindow(title))}) {}

Window::~Window() {
  // Left to itself, `parts_` would be destroyed after this body, and so after SDL_Quit.
  parts_.reset();
  SDL_Quit();
}

HostSetup Window::machine(const std::string& maker, const std::string& product) const {
  return realMachine(parts_->window.get(), maker, product);
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      feedMouse(parts_->window.get(), event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      feedFinger(parts_->window.get(), event.tfinger);
      break;
    case SDL_MOUSEWHEEL:
      InputFeed::wheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key come through as further presses. Names are SDL's, such as "Return".
      InputFeed::key(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      InputFeed::text(event.text.text);
      break;
  }
}

bool Window::runFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  // While minimised, the game sleeps here: no step and no drawing until an event restores or
  // closes the window.
  while (open_ && (SDL_GetWindowFlags(parts_->window.get()) & SDL_WINDOW_MINIMIZED) && SDL_WaitEvent(&event))
    handle(event);
  if (!open_) return false;

  // After a long stall the game goes on from where it was, rather than race.
  if (now() - nextStep_ > mostStepsAtOnce * stepSeconds) nextStep_ = now();
  // A step up to a quarter early runs now, so waking slightly too soon does not skip it. If
  // `nextStep_` lies three steps back, four run: those at -3, -2, -1 and 0.
  const double due = now() + stepSeconds / 4;
  for (int steps = 0; steps < mostStepsAtOnce && nextStep_ <= due; ++steps, nextStep_ += stepSeconds)
    Engine::step();
  parts_->drawFrame();
  // Whole milliseconds, rounded down: 0.0127 seconds to spare gives a delay of 12.
  if (const double spare = nextStep_ - now(); spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
  return true;
}
