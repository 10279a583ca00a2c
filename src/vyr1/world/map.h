#pragma once

#include <array>
#include <memory>

#include "common/map_texture.h"
#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

class Camera;
class Label;
class Layout;
class Slider;

namespace VYR1 {

class mappop;
class mapui;

// The explored cells, painted on a sheet that hangs high above the field, where the map camera films it.
class map : public Component {
 public:
  enum class Mode { Browsing = 0, Warping = 1 };
  // One destination of the warp mode.
  struct WarpPoint {
    Ref<Label> warpPointText;
    Ref<Object> button, warpPointImage;
  };

  static constexpr int side = MapTexture::side;
  static constexpr int cellsInWorld = 219;
  static constexpr Cell home{64, 64};
  static constexpr Rect sheet{-13.35f, 16, MapTexture::width, MapTexture::width};
  // Where the camera shows the whole sheet from.
  static constexpr Vec3 overview{-6.85f, 22.4f, -5};

  using Grid = std::array<std::array<bool, side>, side>;

  // None before the first field scene and after a reset.
  static inline std::unique_ptr<Grid> sel;
  static inline std::shared_ptr<PixelTexture> texture;
  // The current cell.
  static inline int X = home.x, Y = home.y;
  static inline Mode mapmode = Mode::Browsing;
  static inline Ref<map> instance;

  Ref<Camera> cam;
  Ref<Object> minimap;  // a press that begins on it opens the map
  Ref<mapui> window;
  std::vector<WarpPoint> warpPoints;  // in the order of `warpSites()`
  Ref<Layout> warpList;
  Ref<Label> warpTitleText;

  // In percent.
  static int mapcompletion();
  // The player has reached that cell.
  static void mapC(int x, int y);
  // For a new run.
  static void forget();
  // The lower left corner of a cell, on the sheet.
  static Vec2 placeOf(Cell cell);

  void lookAtCurrentCell();
  void activeMap();

  map() { order = -6; }
  void awake() override { instance = this; }
  void start() override;
  void update() override;

 private:
  void offerDestinations();
};

// The window of the big map, on the object "CanvasMAP".
class mapui : public Component {
 public:
  static inline Ref<mapui> instance;

  Ref<Camera> cam;
  Ref<Slider> slider;
  Ref<Object> mapwin, gestureHint;
  // The close button, the zoom buttons and the slider, and the destinations.
  std::vector<Ref<Object>> controls, warpObjects;
  std::array<Ref<mappop>, 4> pops;

  void show();
  // Opens the map again in the mode that it had.
  void open();
  void close();
  // For a window that takes over: silent, and the player stays locked.
  void close3();
  // The same, but it leaves the camera a corner of the screen.
  void close2();
  void mapzoom();
  void maptasu() { zoomBy(1); }
  void maphiku() { zoomBy(-1); }

  void awake() override { instance = this; }

 private:
  void zoomBy(float steps);
};

// Reports its cell whenever the player steps onto it.
class mappoint : public Component {
 public:
  int x = 0, y = 0;

  void mapS();

  void start() override;
  void update() override;

 private:
  bool flag = false;  // the player has been outside it
  bool kyotenflag = false;
};

}  // namespace VYR1
