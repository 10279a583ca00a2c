#include "vyr2/actors/buggy_controller.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

TEST(Ship, HealsAndOffersWhatTheStoryHasOpenedBehindTheVisitorsBack) {
  FieldGame game(AreaList::BaseCamp, -6);
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, false);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, false);
  G::life = G::battery = 20;
  EXPECT_FALSE(game.control("ShipChest"));
  game.walkTo(0);
  game.waitSeconds(1);
  EXPECT_EQ(G::life, 180);
  EXPECT_EQ(G::battery, 180);
  EXPECT_LT(game.control("ShipChest").value().tapPoint.x, 400);
  EXPECT_FALSE(game.control("ShipRepair") || game.control("ShipBuddy"));

  game.walkTo(7);
  game.waitSeconds(1);
  EXPECT_FALSE(game.control("ShipChest"));
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, true);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, true);
  game.walkTo(2);
  game.waitSeconds(1);
  EXPECT_GT(game.control("ShipRepair").value().tapPoint.x, 700);
  EXPECT_TRUE(game.control("ShipBuddy"));
}

TEST(Ship, ItsButtonsComeAndGoWholeAtEitherEdge) {
  FieldGame game(AreaList::BaseCamp, -6);
  int framesSeen = 0;
  game.afterEachStep = [&] {
    for (const char* button : {"ShipUpgrade", "ShipProcessing", "ShipChest", "ShipWarp"}) {
      const auto shown = game.control(button);
      if (!shown) continue;
      ++framesSeen;
      EXPECT_EQ(shown->box.w, 192) << button << " is cut by the edge";
    }
  };
  for (const float x : {0.f, 7.f, 2.f, 7.f}) {
    game.walkTo(x);
    game.waitSeconds(1);
  }
  game.afterEachStep = {};
  EXPECT_GT(framesSeen, 0);
}

TEST(Ship, LeadsInsideFromFacilityToFacilityAndBackToTheSameSpot) {
  FieldGame game(AreaList::BaseCamp, 1.5f);
  SaveData::SetBool("Tutorial9", false);
  G::coldDrinkingFlag = true;
  game.tapWhenShown("ShipChest");
  game.until("SpaceShipScene");
  game.tapWhenShown("SwitchProcessing");
  game.tapWhenShown("CloseTutorial");
  EXPECT_EQ(G::spaceShipMode, SpaceShipMode::Processing);
  EXPECT_EQ(G::gameState, GameState::SpaceShip);
  EXPECT_TRUE(SaveData::GetBool("Tutorial9"));

  game.tap("BackButtonPush");
  game.until("Main_VYR2");
  game.wait(20);
  EXPECT_EQ(G::gameState, GameState::Main);
  EXPECT_EQ(game.player().object().x(), 1.5f);
  EXPECT_TRUE(G::coldDrinkingFlag);
}

TEST(Ship, LetsARiderLoadACampAndPutItBackButNotWarp) {
  FieldGame game(AreaList::BaseCamp, -10);
  ItemManager::AddChestItem(ItemList::SmallBaseCamp, 2);
  G::targetBuggy->RideButton();
  game.walkTo(-1);
  for (const int loaded : {1, 0}) {
    game.tapWhenShown("SimpleBaseCampButtonPush");
    game.tap("YesButtonPush");
    EXPECT_EQ(G::sbcOnBuggy, loaded == 1);
    EXPECT_EQ(G::haveSimpleBaseCampBattery, loaded ? 60 : -1);
    const ItemData row{ItemList::SmallBaseCamp, loaded, 2 - loaded};
    EXPECT_EQ(std::ranges::count(SaveData::GetList<ItemData>(SaveKey::itemData), row), 1);
  }
  game.tap("ShipWarp");
  EXPECT_TRUE(game.shows("バギー乗車中はワープできません。"));
}

}  // namespace
}  // namespace VYR2
