/*
 * Keeps the explored cells in step in a grid, a texture and a saved list. On start the saved list
 * is painted into the other two and the current cell is entered again; from then on each
 * MapPointer that the player touches passes its cell to SetMapPoint, which marks it, saves it and
 * reports progress. The grid counts rows the opposite way from the texture and the saved list, so
 * a point has to go through flipped whenever it crosses between them.
 */
#include "vyr2/core/map_manager.h"

#include "common/save_data.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/start_order.h"
#include "vyr2/story/clear_condition_list.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {
namespace {

using MapTexture::side;

constexpr int shipPixel = 64;
constexpr int percentForSurveyEvent = 5;

// From a cell to its pixel, or back.
MapPointData flipped(MapPointData point) { return {point.pointX, side - point.pointY, point.mapColor}; }

// For cells, not pixels: cell row 0 flips to pixel row side, which would fail here, so a saved
// pixel is flipped before it is tested.
bool onGrid(const MapPointData& cell) {
  return cell.pointX >= 0 && cell.pointX < side && cell.pointY >= 0 && cell.pointY < side;
}

// Compares places only. A cell entered again keeps its first entry, colour included, and the list
// does not grow.
void addToSavedList(const MapPointData& pixel) {
  std::vector<MapPointData> explored = SaveData::GetList<MapPointData>(SaveKey::initMap);
  for (const MapPointData& entry : explored) {
    if (entry.pointX == pixel.pointX && entry.pointY == pixel.pointY) return;
  }
  explored.push_back(pixel);
  SaveData::SetList(SaveKey::initMap, explored);
}

// Reports only the highest goal reached, so the table must stay in falling order: 55 percent
// reports CompletenessMap50 and returns.
void reportHighestGoal(int percent) {
  constexpr std::pair<int, ClearConditionList> goals[] = {{100, ClearConditionList::CompletenessMap100},
                                                          {70, ClearConditionList::CompletenessMap70},
                                                          {50, ClearConditionList::CompletenessMap50},
                                                          {30, ClearConditionList::CompletenessMap30},
                                                          {10, ClearConditionList::CompletenessMap10}};
  for (const auto& [needed, goal] : goals) {
    if (percent >= needed) return DeviceController::GoalClear(goal, true);
  }
}

}  // namespace

void MapPointer::onContactEnter(Object& other) {
  if (other.tag == "Player") mapManager->SetMapPoint(mapPointData);
}

MapManager::MapManager() { order = StartOrder::map; }

// So early because the buggy's start makes its pin.
void MapManager::awake() { GameManager::mapManager = this; }

void MapManager::start() {
  // A grid that outlived the last scene is kept, while the texture is made anew and painted from
  // the saved list.
  if (!mapPointCell) mapPointCell = std::make_unique<Grid>();
  mapViewTexture = MapTexture::create();
  mapRenderer->pixels = mapViewTexture;
  // Read before paintExplored, which finds the current cell by comparing each pixel with mapX and
  // mapY.
  mapX = SaveData::GetInt(SaveKey::nowMapPositionX, shipPixel);
  mapY = SaveData::GetInt(SaveKey::nowMapPositionY, shipPixel);
  SetMapPoint(paintExplored());
  restorePins();
}

// Gives the current cell, if it is among them.
MapPointData MapManager::paintExplored() {
  MapPointData current;
  for (const MapPointData& pixel : SaveData::GetList<MapPointData>(SaveKey::initMap)) {
    // The sign is tested first because flipping a hugely negative row from a damaged save would
    // overflow the subtraction.
    if (pixel.pointY < 0 || !onGrid(flipped(pixel))) continue;
    const MapPointData cell = flipped(pixel);
    (*mapPointCell)[cell.pointX][cell.pointY] = cell.mapColor;
    mapViewTexture->set(pixel.pointX, pixel.pointY, GetMapColor(pixel.mapColor));
    if (pixel.pointX == mapX && pixel.pointY == mapY) current = cell;
  }
  return current;
}

// The order matters: moveMark puts the new pixel into mapX and mapY before they are stored, and
// the grid is filled before reportProgress counts it.
void MapManager::SetMapPoint(MapPointData cell) {
  if (!onGrid(cell)) return;
  (*mapPointCell)[cell.pointX][cell.pointY] = cell.mapColor;
  moveMark(flipped(cell));
  addToSavedList(flipped(cell));
  SaveData::SetInt(SaveKey::nowMapPositionX, mapX);
  SaveData::SetInt(SaveKey::nowMapPositionY, mapY);
  SaveData::Save();
  reportProgress();
}

void MapManager::moveMark(MapPointData pixel) {
  // Gives the cell being left its own colour back. On the first call nothing has been marked yet,
  // so setMapColor is empty.
  if (setMapColor) mapViewTexture->set(mapX, mapY, *setMapColor);
  mapX = pixel.pointX;
  mapY = pixel.pointY;
  setMapColor = GetMapColor(pixel.mapColor);
  mapViewTexture->set(mapX, mapY, MapTexture::currentCell);
  mapCamera->object().setPosition(GetPosition(mapX, mapY));
}

void MapManager::reportProgress() {
  const int percent = GetMapCompletion();
  reportHighestGoal(percent);
  // The survey event needs at least 5 percent and is no longer played once FIRST_HALFBATTERY is
  // set.
  if (percent < percentForSurveyEvent || EventManager::CheckFlag(EventFlagList::FIRST_HALFBATTERY)) return;
  if (mapEvent) mapEvent->PlayEvent();
}

int MapManager::GetMapCompletion() {
  if (!mapPointCell) return 0;
  int explored = 0;
  for (const auto& column : *mapPointCell) explored += side - std::ranges::count(column, MapColorList::None);
  // Integer division rounds down: 23 of the 468 cells give 4 percent, and 24 give 5.
  return explored * 100 / cellCount;
}

Color MapManager::GetMapColor(MapColorList color) {
  // None, then two shades for each region.
  static constexpr const char* colors[] = {"#000000", "#847e87", "#595652", "#d46bed", "#76428a",
                                           "#3f3f74", "#306082", "#639bff", "#5fcde4", "#6abe30",
                                           "#4b692f", "#ac3232", "#d95763", "#d9a066", "#eec39a",
                                           "#9badb7", "#cbdbfc", "#323c39", "#524b24"};
  // The table is indexed by the enum's value, so both must keep the same order. A saved colour
  // outside the enum is shown as unexplored.
  return isValidEnum(color) ? Color::hex(colors[static_cast<int>(color)]) : MapTexture::unexplored;
}

MapColorList MapManager::GetMapColorList(AreaList area) {
  return isValidEnum(area) ? planOf(area).shade : MapColorList::None;
}

// Moves nothing, only works out a place: pixel (0, 0) lies at firstPin, and each step in x or y
// adds one pixel's width.
Vec3 MapManager::SetMapPinPosition(int x, int y) {
  constexpr float pixel = MapTexture::width / side;
  constexpr Vec2 firstPin{-13.35f, 16.25f};
  return {firstPin + Vec2{x * pixel, y * pixel}, MapPin::nearDepth};
}

// It moves a little less than the cells do, which keeps the picture's edges out of the minimap.
Vec3 MapManager::GetPosition(int x, int y) {
  // Columns are measured back from the right edge: x equal to side with y 0 gives lowerRight
  // itself, and ten columns less moves the camera 0.859375 to the left.
  constexpr Vec2 stride{0.0859375f, 0.0921875f}, lowerRight{-1.35f, 16.5f};
  return {lowerRight + Vec2{(x - side) * stride.x, y * stride.y}, cameraDepth};
}

}  // namespace VYR2
