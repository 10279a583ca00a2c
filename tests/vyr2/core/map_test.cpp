/*
 * Exercises the explored map, its pins and the warp between camps, by touch and through saved
 * lists. The fixture owns one game; open enters BaseCamp and taps the minimap, while pressFor and
 * setPin turn points on the screen into long presses. Lists written to SaveData take effect when
 * an area is entered, so a test stores them first and enters afterwards. Results are read from the
 * map's texture, from GameManager's pins or from the map's camera.
 */
#include <gmock/gmock.h>

#include "common/save_data.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "support/overlaps.h"
#include "support/vyr2_game.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

class Vyr2Map : public testing::Test {
 protected:
  void SetUp() override { game.quietStory(); }

  static MapManager& map() { return *GameManager::mapManager; }
  static Color pixel(int x, int y) { return MapManager::mapViewTexture->get(x, y); }
  // The camera measures a point's height from the bottom of the screen and a tap from the top,
  // hence the subtraction; the 4 raises the point a little further. On a screen 640 high, a pin at
  // height 100 is tapped at 536.
  static Vec2 onMap(const Object& pin) {
    const Vec2 point = map().mapCamera->worldToScreen(pin.position().xy());
    return {point.x, Screen::height - point.y - 4};
  }

  void open() {
    game.enter(AreaList::BaseCamp, -15);
    game.tap("minimap_bgLine");
  }

  // The press itself counts as the first step, so one fewer is waited for: 30 steps are a press
  // and a wait of 29.
  void pressFor(int steps, Vec2 at) {
    game.press(at);
    game.wait(steps - 1);
    game.release();
  }

  void setPin(Vec2 at, PinType type) {
    pressFor(30, at);
    game.tap("PinButtonPush", static_cast<int>(type));
  }

  Vyr2Game game;
};

TEST_F(Vyr2Map, CellsAreSavedOnceAndComeBackWithTheMarkOnTheLast) {
  game.enter(AreaList::BaseCamp, -12);
  ASSERT_TRUE(game.walkTo(-24) && game.walkTo(-12));
  // Both cells, and the blank entry with which every list begins.
  EXPECT_EQ(SaveData::GetList<MapPointData>(SaveKey::initMap).size(), 3u);

  // With the current cell forgotten, the second entry has to rebuild the picture from the saved
  // list.
  MapManager::mapPointCell = nullptr;
  game.enter(AreaList::BaseCamp, -12);
  // Column 62 is the cell walked to at -24, 63 the one at -12 where he stands, and 64 was not
  // visited.
  EXPECT_EQ(pixel(62, 64), Color::bytes(89, 86, 82));
  EXPECT_EQ(pixel(63, 64), MapTexture::currentCell);
  EXPECT_EQ(pixel(64, 64), MapTexture::unexplored);
}

TEST_F(Vyr2Map, SavedRowsThatCannotBeAreSkipped) {
  // Each row lies outside the picture in one coordinate, mostly by a single cell. INT32_MIN also
  // overflows if it is subtracted from a row number before its range is checked.
  std::vector<MapPointData> rows{{-1, 5}, {128, 5}, {5, 0}, {5, 129}, {5, INT32_MIN}};
  for (MapPointData& row : rows) row.mapColor = MapColorList::Ice1;
  // These 45 sound rows and the cell he enters by give 9, and a single further cell, at -24, is
  // enough for 10. Bad rows that were counted would therefore show in the first figure.
  for (int x = 0; x < 45; ++x) rows.push_back({x, 100, MapColorList::Ice1});
  SaveData::SetList(SaveKey::initMap, rows);
  SaveData::SetList<MapPinData>(SaveKey::mapPinData,
                                {{PinType::simpleBaseCamp}, {PinType{-1}}, {PinType::mining}});
  game.enter(AreaList::BaseCamp, -12);
  EXPECT_EQ(MapManager::GetMapCompletion(), 9);
  ASSERT_TRUE(game.walkTo(-24));
  EXPECT_EQ(MapManager::GetMapCompletion(), 10);
  // Of the three saved pins only the mining one is kept, and it is numbered 0 as if the others had
  // not been there.
  ASSERT_EQ(GameManager::mapPins.size(), 1u);
  EXPECT_EQ(GameManager::mapPins[0].pin->index, 0);
}

TEST_F(Vyr2Map, ALongPressSetsAPinAndAnotherRemovesIt) {
  open();
  // One step short of a long press, so the map stays as it was.
  pressFor(29, {300, 200});
  EXPECT_EQ(GameManager::gameState, GameState::MapOpen);
  setPin({300, 200}, PinType::danger);
  setPin({800, 200}, PinType::mining);
  setPin({800, 480}, PinType::buggy);
  EXPECT_LT((onMap(GameManager::mapPins[0].pin->object()) - Vec2{300, 200}).length(), 6);

  // A long press on the danger pin takes it away. Entering again then shows that the two left were
  // saved and numbered afresh as 0 and 1.
  pressFor(30, onMap(GameManager::mapPins[0].pin->object()));
  game.enter(AreaList::BaseCamp, -15);
  ASSERT_EQ(GameManager::mapPins.size(), 2u);
  EXPECT_EQ(GameManager::mapPins[0].pinType, PinType::mining);
  EXPECT_EQ(GameManager::mapPins[1].pin->index, 1);
}

// The map's picture is drawn over the field, and the people and the ship's hatch there answer no tap through
// it.
TEST_F(Vyr2Map, TheOpenedMapTakesTheTapsOfTheFieldUnderIt) {
  game.enter(AreaList::BaseCamp, 5);
  // Noted before the map opens, since these are the very points that must be out of reach once it
  // is.
  const std::vector<VisibleControl> field = game.look().tapPoints;
  ASSERT_FALSE(field.empty());
  game.tap("minimap_bgLine");
  EXPECT_THAT(reachedUnder(game, field), testing::IsEmpty());
}

TEST_F(Vyr2Map, ClosingEndsALongPress) {
  open();
  map().zoomSlider->setValue(0);
  game.press({300, 200});
  // Closed with the finger still down. The 40 steps that follow are more than the 30 of a long
  // press, so a count left running would take effect over the field.
  map().Close();
  game.wait(40);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
}

TEST_F(Vyr2Map, TheEleventhPinIsRefusedAndATapBesideAPopupClosesIt) {
  SaveData::SetList(SaveKey::mapPinData, std::vector<MapPinData>(10));
  open();
  pressFor(30, {300, 480});
  EXPECT_TRUE(game.shows("Pin 10/ 10"));
  // Away from the popup, this closes the popup alone and leaves the map open.
  game.tap(Vec2{900, 150});
  EXPECT_EQ(GameManager::gameState, GameState::MapOpen);

  setPin({300, 480}, PinType::normal);
  EXPECT_EQ(GameManager::mapPins.size(), 10u);
  EXPECT_TRUE(game.shows("ピンの上限を超えています"));
  game.waitSeconds(1.1f);
  EXPECT_FALSE(game.shows("ピンの上限を超えています"));
}

TEST_F(Vyr2Map, DragsStayOnThePictureAndClosingRestoresTheMinimap) {
  open();
  Camera& camera = *map().mapCamera;
  const Vec3 home = camera.object().position();
  // Two drags of 700 in the same direction, so that the second pushes against the limit.
  for (int i = 0; i < 2; ++i) {
    InputFeed::mouseButton(1, true, {900, 320});
    game.press({900, 320});
    game.move({200, 320});
    InputFeed::mouseButton(1, false, {200, 320});
    game.release();
  }
  // The camera stops with its centre a quarter of its view's width inside the picture's right
  // edge.
  EXPECT_NEAR(camera.object().x(), MapManager::centre.x + MapTexture::width / 2 - camera.view().w / 4, 0.01f);

  for (int i = 0; i < 17; ++i) game.tap("ZoomOut");
  EXPECT_EQ(camera.object().position().xy(), MapManager::centre);
  game.tap("Close");
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  EXPECT_EQ(camera.object().position(), home);
  EXPECT_TRUE(camera.toTexture && camera.orthographicSize == 0.5f);
}

TEST_F(Vyr2Map, TheWarpMapOffersEveryCampButTheOneHeIsAt) {
  const AreaPlan& plan = planOf(AreaList::NormalArea2);
  const Vec2 site = plan.standing(plan.xOfCell(74));
  SaveData::SetList<SimpleBaseCampData>(
      SaveKey::setSimpleBaseCampList,
      {{.area = plan.area, .position = site + Vec2{0, 0.96374f}, .pinPosition = {74, 64}, .battery = 40}});
  game.enter(AreaList::BaseCamp, -15);
  // The state from which the map is opened is the one a tap on the camp he is at must leave
  // unchanged.
  GameManager::gameState = GameState::SimpleBaseCamp;
  map().Open();
  game.tap(onMap(*map().campPin));
  EXPECT_EQ(GameManager::gameState, GameState::SimpleBaseCamp);

  game.tap(onMap(*GameManager::simpleBaseCamps[0].pin));
  EXPECT_TRUE(game.shows("残りバッテリー：40"));
  game.tap("WarpButton");
  game.wait(30);
  EXPECT_EQ(GameManager::area, plan.area);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  EXPECT_EQ(map().mapX, 74);
}

}  // namespace
}  // namespace VYR2
