#include <SDL.h>

#include <fmt/format.h>

#include "common/fade.h"
#include "platform/render/software_output.h"
#include "platform/sdl/renderer_output.h"
#include "platform/sdl/screen_painter.h"
#include "support/vyr1_game.h"
#include "support/vyr2_game.h"
#include "support/x_server.h"

namespace {

struct Size {
  int width, height;
};

// A frame of the game, and how it is reached.
struct Frame {
  const char* name;
  std::function<std::shared_ptr<Game>()> reach;
};

struct Picture {
  explicit Picture(Size size)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)) {}

  uint32_t at(int x, int y) const { return bitmapOf(*surface).row(y)[x]; }

  Surface surface;
};

// How far two pictures are apart.
struct Difference {
  double mean = 0;      // of the channel that differs most, in 256ths
  double farShare = 0;  // of the pixels in which a channel differs by more than a sixteenth
  PixelBox farBox;

  static Difference between(const Picture& a, const Picture& b, Size size) {
    constexpr int far = 16;
    Difference difference;
    int64_t total = 0, farCount = 0;
    int left = size.width, top = size.height, right = 0, bottom = 0;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        int most = 0;
        for (const int shift : {0, 8, 16})
          most = std::max(most, std::abs(int(a.at(x, y) >> shift & 255) - int(b.at(x, y) >> shift & 255)));
        total += most;
        if (most <= far) continue;
        ++farCount;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
        bottom = std::max(bottom, y);
      }
    }
    const double pixels = static_cast<double>(size.width) * size.height;
    difference.mean = static_cast<double>(total) / pixels;
    difference.farShare = static_cast<double>(farCount) / pixels;
    difference.farBox = {left, top, right - left + 1, bottom - top + 1};
    return difference;
  }
};

// The graphics device's drawing beside our own, on a window of an X server with Mesa's GL.
class DeviceDrawing : public testing::TestWithParam<Frame> {
 protected:
  void SetUp() override {
    if (!server.running()) GTEST_SKIP() << "Xvfb cannot be started, so there is no GL to draw with";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    open({1138, 640});
    SDL_RendererInfo info{};
    if (renderer) SDL_GetRendererInfo(renderer.get(), &info);
    if (!renderer || info.flags & SDL_RENDERER_SOFTWARE)
      GTEST_SKIP() << "SDL has no renderer that draws with a graphics device here: " << SDL_GetError();
  }

  // The video system stays up: shut, Mesa would unload its driver and leave blocks behind that the leak check
  // could no longer trace.
  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  // A window of its own for each size, since X resizes one only in time.
  void open(Size size) {
    renderer.reset();
    window.reset(SDL_CreateWindow("VYR", 0, 0, size.width, size.height, 0));
    ASSERT_TRUE(window) << SDL_GetError();
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  }

  // The present frame through both outputs, from the same rasters.
  Difference drawBoth(Size size) {
    open(size);
    ScreenPainter painter;
    Picture ours(size), device(size);
    SoftwareOutput software(bitmapOf(*ours.surface));
    // Until the rasters have their exact sizes.
    for (int i = 0; i < 5; ++i) painter.drawFrame(software);
    RendererOutput output(renderer.get());
    painter.drawFrame(output);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, device.surface->pixels,
                         device.surface->pitch);
    return Difference::between(ours, device, size);
  }

  XServer server{1920, 1080};
  Sdl<SDL_Window> window;
  Sdl<SDL_Renderer> renderer;
};

TEST_P(DeviceDrawing, DrawsAsOurOwnOutputDoes) {
  const std::shared_ptr<Game> game = GetParam().reach();
  for (const Size size : {Size{1920, 1080}, {1024, 768}, {1600, 720}}) {
    const Difference difference = drawBoth(size);
    const PixelBox& box = difference.farBox;
    EXPECT_LT(difference.mean, 0.25) << size.width << "x" << size.height;
    EXPECT_LT(difference.farShare, 0.001) << fmt::format("{}x{}, within {}x{} at ({}, {})", size.width,
                                                         size.height, box.w, box.h, box.x, box.y);
  }
}

std::shared_ptr<VYR2::Vyr2Game> episode2In(VYR2::AreaList area) {
  auto game = std::make_shared<VYR2::Vyr2Game>();
  VYR2::Vyr2Game::quietStory();
  game->enter(area);
  return game;
}

const Frame frames[] = {
    {"Title",
     [] {
       auto game = std::make_shared<Game>();
       game->loadScene("title");
       game->wait(60);
       return game;
     }},
    {"Blizzard",
     [] {
       auto game = std::make_shared<VYR1::Vyr1Game>();
       game->standIn("main_a8", 6);
       game->wait(120);
       return game;
     }},
    {"WindowWithText",
     [] {
       auto game = std::make_shared<VYR1::Vyr1Game>();
       game->standIn("main_b5", 0);
       game->clearCreatures();
       game->tap("menubtn");
       game->wait(30);
       return game;
     }},
    {"Plain",
     [] {
       auto game = episode2In(VYR2::AreaList::GreenArea7);
       game->wait(60);
       return game;
     }},
    {"HalfFaded",
     [] {
       auto game = episode2In(VYR2::AreaList::GreenArea1);
       Scene::find<Fade>("FadeCanvas")->FadeIn(0.02f);
       game->wait(25);
       return game;
     }},
};

INSTANTIATE_TEST_SUITE_P(Frames, DeviceDrawing, testing::ValuesIn(frames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
