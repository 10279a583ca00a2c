#pragma once

#include <array>
#include <memory>
#include <optional>

#include "common/map_texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "vyr2/core/area_list.h"
#include "vyr2/core/game_state.h"
#include "vyr2/core/map_data.h"

class Camera;
class Label;
class Slider;
class Sprite;

namespace VYR2 {

class EventPoint;
class MapManager;

class MapPin : public Component {
 public:
  // A camp's pin has `SimpleBaseCampData::firstIndex` plus the camp's place in its list.
  static constexpr int mainBaseIndex = 999;
  static constexpr const char* ownTag = "mappin";
  static constexpr const char* campTag = "mappin_sbc";
  static constexpr float nearDepth = -1;
  // A parked buggy's pin is stored for the empty lane beside its cell's row, this many rows off.
  static constexpr float parkedRowOffset = -2;

  // For a player's pin, its place in `GameManager::mapPins`.
  int index = 0;
};

// The trigger of one cell.
class MapPointer : public Component {
 public:
  Ref<MapManager> mapManager;
  MapPointData mapPointData;

  void onContactEnter(Object& other) override;
};

// The explored cells, shown as the minimap, as the opened map with its pins, and as the warp map.
class MapManager : public Component {
 public:
  static constexpr int cellCount = 468;
  static constexpr Vec2 centre{-6.85f, 22.4f};
  static constexpr float cameraDepth = -5;
  // Indexed [pointX][pointY].
  using Grid = std::array<std::array<MapColorList, MapTexture::side>, MapTexture::side>;

  // Both outlive the scene. Set the grid to null to have the next start forget it.
  static inline std::unique_ptr<Grid> mapPointCell;
  static inline std::shared_ptr<PixelTexture> mapViewTexture;

  Ref<Object> mapWindow, closeButton;
  std::vector<Ref<Object>> mapUIs;
  Ref<Slider> zoomSlider;
  Ref<Camera> mapCamera;
  Ref<Sprite> mapRenderer;
  Template waitAnimation;
  Ref<Label> errorText, warpText, sbcBatteryText;
  Ref<Object> gestureHint;
  Ref<Object> minimap;  // a press that begins on it opens the map
  // Each is named after the quarter of the screen in which it is called up.
  Ref<Object> popup_leftdown, popup_leftup, popup_rightdown, popup_rightup;
  Ref<Object> warp_leftdown, warp_leftup, warp_rightdown, warp_rightup;
  std::vector<Template> pins;
  Template simpleBaseCampPin, buggyPin;
  Ref<Object> campPin;  // the ship's
  Ref<EventPoint> mapEvent;
  // The current pixel.
  int mapX = 64, mapY = 64;

  MapManager();

  // Whole percent.
  static int GetMapCompletion();
  static Color GetMapColor(MapColorList color);
  static MapColorList GetMapColorList(AreaList area);
  // Where a pin, and where the map camera, stands for a pixel.
  static Vec3 SetMapPinPosition(int x, int y);
  static Vec3 GetPosition(int x, int y);

  // Makes a cell current and explored.
  void SetMapPoint(MapPointData cell);

  // In the state `SimpleBaseCamp` it opens as the warp map.
  void Open();
  void Close();
  // Silently, and leaving the game state alone.
  void CloseGameOver();
  void ZoomIn();
  void ZoomOut();
  void SetZoom();
  // The corners of what the map camera sees.
  Vec2 getScreenBottomLeft() const;
  Vec2 getScreenTopRight() const;
  void ClosePopup();
  void CloseWarpPopup();

  // Sets a pin where the open popup points, and saves the list.
  void addPin(PinType type);

  void TouchDown();
  void TouchUp() { WaitEnd(); }
  void TouchMove();
  void WaitEnd();

  void awake() override;
  void start() override;
  void update() override;

 private:
  // map_manager.cpp
  MapPointData paintExplored();
  void moveMark(MapPointData pixel);
  void reportProgress();

  // map_window.cpp
  void showControls(bool shown);
  void showWindow(bool shown);
  void zoomBy(float notches);
  void showPopup(Object& popup, Vec2 onMap);
  void hidePopups();
  void closePopupInto(GameState state);

  // map_pins.cpp
  void restorePins();
  void setPinDepths(bool warping);
  void deletePin(MapPin& pin);

  // map_touch.cpp
  void beginPress();
  void countPress();
  void firePress();
  void offerWarp();

  Vec2 offset;  // the anchor of a drag
  Vec2 popupPoint;
  int pressCount = 0;
  bool pressFlag = false;
  Ref<Object> waitObject, deletePinObject;
  // The colour under the mark of the current cell.
  std::optional<Color> setMapColor;
  GameState setGameState = GameState::Main;
  Pointer::Moment openedAt_ = 0;
};

}  // namespace VYR2
