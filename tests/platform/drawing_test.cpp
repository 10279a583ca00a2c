/*
 * Checks software drawing by comparing pixels in memory. A sheet couples a pixel buffer with an
 * output that draws into it, so a test draws and then reads the buffer back. One test draws a
 * small raster directly; another paints a scene through the screen painter at several window
 * sizes. The worker test draws nothing and concerns waiting.
 */
#include "platform/render/camera.h"
#include "platform/render/raster_workers.h"
#include "platform/render/software_output.h"
#include "platform/render/sprite.h"
#include "platform/sdl/screen_painter.h"
#include "support/engine_fixture.h"

namespace {

struct Sheet {
  Sheet(int width, int height, uint32_t color)
      : pixels(width * height, color), bitmap{pixels.data(), width, height, width} {}

  // The order of these members matters: bitmap points into pixels and output is built on bitmap,
  // and C++ initialises members as declared.
  std::vector<uint32_t> pixels;
  Bitmap bitmap;
  SoftwareOutput output{bitmap};
};

TEST(SoftwareOutput, PlacesTintsAndBlends) {
  constexpr uint32_t blue = 0xff0000ff, red = 0xffff0000, green = 0xff00ff00, half = 0xff80007f;
  const struct {
    Affine place;
    Color color;
    std::vector<uint32_t> row;
  } cases[] = {{{1, 0, 0, 1, {1, 0}}, {}, {blue, blue, red, green, blue}},
               {{1, 0, 0, 1, {-2, 0}}, {}, {green, blue, blue, blue, blue}},
               {{-1, 0, 0, 1, {5, 0}}, {}, {blue, blue, green, red, blue}},
               {{1, 0, 0, 1, {3, 0}}, {1, 1, 1, 0.5f}, {blue, blue, blue, blue, half}},
               {{1, 0, 0, 1}, {0, 1, 1, 1}, {blue, 0xff000000, green, blue, blue}},
               {{1, 0, 0, 1, {-0.5f, 0}}, {}, {half, 0xff808000, green, blue, blue}}};
  Sheet drawing(3, 1, 0);
  // Pixel 0 stays transparent. At offset -0.5 the centre of sheet pixel 0 falls between it and
  // red, giving half red over blue; pixel 1 falls between red and green, giving 0xff808000.
  drawing.pixels[1] = red;
  drawing.pixels[2] = green;
  for (const auto& [place, color, row] : cases) {
    Sheet sheet(5, 1, blue);
    sheet.output.draw(std::make_shared<Raster>(drawing.bitmap), place, sheet.bitmap.box(), color);
    EXPECT_EQ(sheet.pixels, row) << "at " << place.offset.x;
  }
}

// A covered frame helps, so that the next one, which shows, need not wait.
TEST(RasterWorkers, HelpingWaitsAlsoForWhatAWorkerIsMaking) {
  RasterWorkers workers;
  std::atomic<bool> begun = false;
  const PromisedRaster raster = workers.order(
      [&] {
        begun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return SharedRaster();
      },
      true);
  while (!begun) std::this_thread::yield();
  // The worker has already taken the job, so help() must block until it is done for the check
  // below to hold.
  workers.help();
  EXPECT_EQ(raster.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

using Letterbox = EngineTest;

TEST_F(Letterbox, HasBlackBarsAndTilesWithoutASeam) {
  Ref<Object> camera;
  load("mist", [&] {
    camera = Scene::create("Camera");
    camera->add<Camera>()->background = {1, 0, 0, 1};
    Scene::create("Mist").add<Sprite>("regions/plain/near#mist")->tiled = true;
  });
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {1600, 720}}) {
    ScreenPainter painter;
    // White to begin with, so the black counted below must have been painted.
    Sheet sheet(width, height, 0xffffffff);
    const PixelBox screen = PixelBox::of(ScreenPainter::letterbox(width, height)(Rect{0, 0, 1138, 640}));
    for (const float x : {9.f, 10.004f, 10.01f}) {
      camera->localPosition.x = x;
      painter.drawFrame(sheet.output);
      const uint32_t* row = sheet.bitmap.row(screen.y + screen.h * 465 / 640);  // nothing but mist
      EXPECT_NE(row[screen.x], 0xffff0000);
      EXPECT_EQ(std::count(row, row + width, row[screen.x]), screen.w) << width << " at " << x;
      EXPECT_EQ(std::ranges::count(sheet.pixels, 0xff000000), width * height - screen.w * screen.h) << width;
    }
  }
}

}  // namespace
