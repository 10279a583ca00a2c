#include "platform/render/sprite.h"
#include "platform/ui/slider.h"
#include "scenes/vyr2/items/field_items.h"
#include "vyr2/actors/arena.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

class Buggy : public testing::Test {
 protected:
  void ride(AreaList area = AreaList::NormalArea1, std::optional<float> x = {}) {
    game.enterEmpty(area, x);
    game.fetchBuggy();
    game.board();
    ASSERT_TRUE(GameManager::playerIsRiding());
  }

  Arena game;
};

TEST_F(Buggy, CarriesThePlayerToTheNextAreaAndIsPinnedWhereHeLeavesIt) {
  ride();
  EXPECT_TRUE(DeviceController::CheckGoalClear(ClearConditionList::RideBuggy));
  const float start = Arena::playerX();
  game.press({1000, 400});
  game.wait(9);
  EXPECT_NEAR(Arena::playerX() - start, 2, 0.01f);
  game.release();

  ASSERT_TRUE(game.goTo(AreaList::NormalArea2));
  game.clearCreatures();
  game.wait(50);
  EXPECT_FALSE(game.control("GetOffButton"));
  game.getOff();
  const SaveBuggyStatus& parked = GameManager::saveBuggyStatus;
  EXPECT_TRUE(game.player().object().active());
  EXPECT_NEAR(game.player().object().y(), game.plan().standing(0).y, 0.001f);
  EXPECT_EQ(parked.area, AreaList::NormalArea2);
  EXPECT_EQ(parked.pinPosition, Vec2(GameManager::mapManager->mapX, GameManager::mapManager->mapY - 2));
  const Ref<Object> pin = parked.pin;
  EXPECT_TRUE(pin);
  game.board();
  EXPECT_FALSE(pin);
}

// On the map, the parked buggy's pin points down at the cell he got off in, as the camps' pins do at theirs,
// rather than at the lane below its row.
TEST_F(Buggy, ItsPinPointsAtTheCellWhereHeGotOff) {
  ride(AreaList::NormalArea2);
  game.wait(30);
  game.getOff();
  const MapManager& map = *GameManager::mapManager;
  const Rect picture = GameManager::saveBuggyStatus.pin->getInChildren<Sprite>()->bounds();
  // The map's texture is counted in cells from the sheet's lower left.
  constexpr float cell = MapTexture::width / MapTexture::side;
  const Vec2 sheet = MapManager::centre - Vec2{MapTexture::width, MapTexture::width} / 2;
  EXPECT_NEAR(picture.y, sheet.y + (map.mapY + 1) * cell, cell / 2) << "its point, at the cell's top";
  EXPECT_NEAR(picture.centre().x, sheet.x + (map.mapX + 0.5f) * cell, cell / 2);
}

// A script step, a ladybug or a late tap on the sliding button may ask a buggy without a rider to set him
// down.
// A press on a button, such as Dig as he rolls past a vein, ends the walk or the drive where it is, rather
// than letting it go on toward the last finger once the button is let go.
TEST_F(Buggy, APressOnAButtonEndsTheWalkOrTheDriveUnderWay) {
  for (const bool riding : {false, true}) {
    SCOPED_TRACE(riding ? "riding" : "on foot");
    if (riding) {
      ride();
    } else {
      game.enterEmpty();
    }
    game.tap(Vec2{1000, 400});
    game.wait(10);
    game.hold("WeaponTabHandle", 5);
    const float stopped = Arena::playerX();
    game.tap("WeaponTabHandle");
    game.wait(60);
    EXPECT_EQ(Arena::playerX(), stopped);
  }
}

TEST_F(Buggy, IgnoresGettingOffWithNoRider) {
  ride();
  game.getOff();
  const SaveBuggyStatus parked = GameManager::saveBuggyStatus;
  ASSERT_TRUE(game.goTo(AreaList::NormalArea2));
  const Vec3 at = game.player().object().position();
  game.buggy().GetOffButton();
  game.wait(2);
  EXPECT_EQ(GameManager::saveBuggyStatus.area, parked.area) << "the buggy was moved to the player";
  EXPECT_EQ(GameManager::saveBuggyStatus.pinPosition, parked.pinPosition);
  EXPECT_EQ(game.player().object().position(), at);
}

// Each button checks its own condition as it is clicked: 乗る, still sliding out, no longer reaches a player
// who has walked away, and 降りる leaves a rider whom a scene has in its hands where he is.
TEST_F(Buggy, ItsButtonsAnswerOnlyWhenTheyMay) {
  ride();
  game.getOff();
  const float beside = game.player().object().x();
  game.walkTo(beside + 6);
  game.buggy().RideButton();
  EXPECT_FALSE(GameManager::playerIsRiding()) << "from afar";
  game.walkTo(beside);
  game.board();
  ASSERT_TRUE(GameManager::playerIsRiding());
  GameManager::gameState = GameState::Event;
  game.buggy().GetOffTapped();
  EXPECT_TRUE(GameManager::playerIsRiding()) << "in a scene";
  GameManager::gameState = GameState::Main;
  game.buggy().GetOffTapped();
  EXPECT_FALSE(GameManager::playerIsRiding());
}

TEST_F(Buggy, SetsThePlayerDownWhenEmptyAndAsksForAPack) {
  ride();
  VYR2Debug::batteryUseMode = true;
  GameManager::buggyBattery = 1;
  ItemManager::LostBagItems();
  game.waitSeconds(2.8f);
  EXPECT_TRUE(GameManager::playerIsRiding());
  game.waitSeconds(0.3f);
  EXPECT_FALSE(GameManager::playerIsRiding());

  game.board();
  EXPECT_TRUE(game.shows("乗車できません"));
  game.tapWhenShown("YesButtonPush");
  game.tapWhenShown("BatteryChargeButton");
  EXPECT_TRUE(game.shows("バッテリーが足りません"));
  game.tapWhenShown("YesButtonPush");
  ItemManager::AddBagItem(ItemList::BatteryPackS, 1);
  game.tapWhenShown("BatteryChargeButton");
  EXPECT_EQ(GameManager::gameState, GameState::MenuOpen);
}

TEST_F(Buggy, KeepsItsRiderThroughASave) {
  ride();
  ASSERT_TRUE(game.walkTo(Arena::playerX() + 5));
  game.wait(2);
  const float x = Arena::playerX();
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  game.loadScene("Main_VYR2");
  game.getOff();
  EXPECT_NEAR(Arena::playerX(), x, 0.01f);
  EXPECT_NEAR(game.player().object().y(), game.plan().standing(x).y, 0.01f);
}

TEST_F(Buggy, DrainsNothingAtTheBase) {
  ride(AreaList::BaseCamp, -15);
  VYR2Debug::batteryUseMode = true;
  game.waitSeconds(7);
  EXPECT_EQ(GameManager::buggyBattery, 60);
}

TEST_F(Buggy, OffersGettingOffAtOnceAfterAHitAndThrowsOffTheDead) {
  ride();
  LifeManager::DamageLife(1);
  game.wait(12);
  EXPECT_TRUE(game.control("GetOffButton"));
  LifeManager::DamageLife(9999);
  game.wait(2);
  EXPECT_EQ(GameManager::gameState, GameState::GameOver);
  EXPECT_TRUE(game.player().object().active());
}

TEST_F(Buggy, CrossesMagmaOnlyOnceUpgraded) {
  const AreaPlan& area = planOf(AreaList::VolcanoArea3);
  const float magma = area.xOfCell(*area.magmaCell);
  ride(area.area, magma + 8);
  EXPECT_FALSE(game.walkTo(magma - 6));
  EXPECT_GT(Arena::playerX(), magma + 1.9f);

  GameManager::buggyLevel = 2;
  EXPECT_TRUE(game.walkTo(magma - 6));
  game.getOff();
  EXPECT_FALSE(game.walkTo(magma + 6));
  EXPECT_LT(Arena::playerX(), magma - 1.8f);
}

TEST_F(Buggy, IsBroughtBackFromBehindMagmaAfterAGameOver) {
  ride(AreaList::VolcanoArea4);
  game.getOff();
  game.buggy().CheckPosition();
  const AreaPlan& home = planOf(AreaList::VolcanoArea3);
  EXPECT_EQ(GameManager::saveBuggyStatus.area, home.area);
  EXPECT_NEAR(game.buggy().object().x(), home.xOfCell(*home.magmaCell) + 4, 0.001f);
  EXPECT_NEAR(game.buggy().object().y(), home.origin.y - 2.24f, 0.001f);
  EXPECT_EQ(GameManager::saveBuggyStatus.pinPosition, (Vec2{55, 46}));
}

// The big octopus holds a rider in his seat: he still rides, but cannot drive until it lets go.
TEST_F(Buggy, StandsWhileACreatureHoldsItsRider) {
  ride();
  game.player().playerState = PlayerState::canNotMove_damaged;
  const float x = Arena::buggy().object().x();
  game.press({1000, 400});
  game.wait(20);
  EXPECT_TRUE(GameManager::playerIsRiding());
  EXPECT_EQ(Arena::buggy().object().x(), x);
  game.player().playerState = PlayerState::buggyRide;
  game.wait(20);
  game.release();
  EXPECT_GT(Arena::buggy().object().x(), x + 1);
}

// Left on the home bank, as beside the trail in from VolcanoArea2, it needs no bringing back.
TEST_F(Buggy, LeftOnTheHomeBankKeepsItsPlaceAndPinAfterAGameOver) {
  const AreaPlan& area = planOf(AreaList::VolcanoArea3);
  ride(area.area, area.xOfCell(*area.magmaCell) + 8);
  game.getOff();
  const Vec2 pin = GameManager::saveBuggyStatus.pinPosition;
  const Vec3 at = game.buggy().object().position();
  game.buggy().CheckPosition();
  EXPECT_EQ(GameManager::saveBuggyStatus.pinPosition, pin);
  EXPECT_EQ(game.buggy().object().position(), at);
  EXPECT_EQ(BuggyController::area(), area.area);
}

TEST_F(Buggy, ShowsNoGatheringGaugeOnceItHasThrownOffADigger) {
  ride();
  Scene::build([] { roadVeinTemplate("rock").instantiate(Arena::plan().soil(Arena::playerX())); });
  game.waitSeconds(0.5f);
  game.press(game.control("PickelButtonDown").value().tapPoint);
  game.wait(10);
  ASSERT_TRUE(Arena::buggy().gauge->object().activeSelf());
  GameManager::buggyBattery = 0;
  game.wait(10);
  game.release();
  EXPECT_FALSE(Arena::buggy().gauge->object().activeSelf());
}

// At an area's left end the buggy stands over the objective strip and its button.
TEST_F(Buggy, KeepsItsBatteryGaugeAboveTheObjectiveStrip) {
  const AreaPlan& area = planOf(AreaList::PoisonAArea3);
  ride(area.area, area.left() + 8);
  game.walkTo(area.left());
  game.waitSeconds(2);
  const Object& strip = *Scene::find("NextEventTarget");
  const float top = std::min(onScreen(strip, strip.rect()).y, game.control("ObjectiveButton")->box.y);
  Object& battery = Arena::buggy().batteryGuage->object();
  for (const Object* part : {&battery, battery.parent()->findChild("Bolt").get()})
    EXPECT_LT(onScreen(*part, part->rect()).max().y, top) << part->name;
}

}  // namespace
}  // namespace VYR2
