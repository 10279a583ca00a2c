/*
 * Follows the small base camp from the ship's store to the field and back, with its warps, item
 * transfers, healing and battery. The tests place it through `placeCamp`, keep the controller it
 * returns and write its battery or waiting time directly to reach a limit without a long wait.
 * Buttons are pushed by name, and the outcome is read from the counts, the global state or the
 * message shown.
 */
#include "item_game.h"
#include "platform/render/camera.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

using enum ItemList;
using G = GameManager;

constexpr float site = 70;

// The pin is found through the map camera, whose screen points count up from the bottom, while
// taps count down from the top. In a height of 640, a pin at 100 is therefore tapped at 540.
void tapPin(ItemGame& game, const Object& pin) {
  game.waitSeconds(0.3f);
  const Vec2 at = G::mapManager->mapCamera->worldToScreen(pin.position().xy());
  game.tap(Vec2{at.x, 640 - at.y});
}

TEST(Vyr2Camp, IsLoadedAtTheShipPlacedAndTakenBackWithItsBattery) {
  // None in the bag and one in the chest, so the camp has to be loaded onto the buggy first.
  ItemGame game({{SmallBaseCamp, 0, 1}});
  game.enter(AreaList::BaseCamp, -10);
  game.push("RideButton");
  game.walkTo(0);
  game.push({"SimpleBaseCampButtonPush", "YesButtonPush"});
  game.pickTool(SmallBaseCamp);
  game.push({"設置", "YesButtonPush"});
  EXPECT_TRUE(game.shows("このエリアには設置できません"));
  game.push({"YesButtonPush", "MenuButtonTap"});

  ASSERT_TRUE(game.goTo(AreaList::NormalArea1));
  // Written to the camp in the scene. The same 33 has to come back after it is taken up and placed
  // again.
  game.placeCamp().battery = 33;
  EXPECT_EQ(ItemManager::GetItemHaveCount(SmallBaseCamp), 0);
  EXPECT_TRUE(cleared(ClearConditionList::SetSimpleBaseCamp));

  // Its buttons outlast getting off and on.
  game.push({"GetOffButton", "RideButton", "GetOffButton", "RemoveSimpleBaseCamp"});
  EXPECT_EQ(inBag(SmallBaseCamp), 1);
  EXPECT_TRUE(G::simpleBaseCamps.empty() && G::sbcOnBuggy);
  EXPECT_EQ(game.placeCamp().battery, 33);
}

// A camera that lags behind the buggy can carry the camp to the screen's right edge, where its buttons, kept
// in view and stacked over the buggy's, met the weapon tab. Here the camera is held with the camp there.
TEST(Vyr2Camp, ItsButtonsKeepClearOfTheWeaponTabAtTheScreensEdge) {
  ItemGame game;
  game.standAt(site, true);
  const SimpleBaseCampController& camp = game.placeCamp();
  // Switched off before the camera is moved, or the controller could move it back.
  Scene::find<CameraController>()->setEnabled(false);
  // Half the view's width less 0.5 puts the camp just inside the right edge.
  Camera::main()->object().setX(camp.object().x() - (Camera::main()->view().size().x / 2 - 0.5f));
  game.wait(30);
  const auto tab = game.control("WeaponTabHandle");
  ASSERT_TRUE(tab);
  for (const char* name : {"OpenWarpMap", "OpenItemSendWindow", "RemoveSimpleBaseCamp"}) {
    const auto button = game.control(name);
    ASSERT_TRUE(button) << name;
    EXPECT_FALSE(button->box.overlaps(tab->box)) << name << " meets the weapon tab";
  }
}

TEST(Vyr2Camp, TheOthersAreRenumberedWhenOneIsTakenBack) {
  ItemGame game;
  game.standAt(site, true);
  for (float x : {site + 16, site + 8, site}) {
    game.walkTo(x);
    game.placeCamp();
  }
  // The camp placed first is the one taken back, so both of the others have to move down, to 100
  // and 101. Camps and pins are matched by this number.
  game.walkTo(site + 16);
  game.push("RemoveSimpleBaseCamp");
  ASSERT_EQ(G::simpleBaseCamps.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(G::simpleBaseCamps[i].baseCamp->get<SimpleBaseCampController>()->controllIndex, 100 + i);
    EXPECT_EQ(G::simpleBaseCamps[i].pin->get<MapPin>()->index, 100 + i);
  }
  game.walkTo(site);
  // The buggy already holds the first camp and has no room for a second.
  game.push("RemoveSimpleBaseCamp");
  EXPECT_TRUE(game.shows("すでにバギーに積んでいるため回収できません。"));
}

TEST(Vyr2Camp, DrainsOnlyInPlayHealsOnlyWithBatteryAndIsRecharged) {
  ItemGame game({{BatteryPackM, 1}});
  game.standAt(site, true);
  SimpleBaseCampController& camp = game.placeCamp();
  camp.areaTemperature = AreaTemperature::Snowstorm;
  camp.battery = 2;
  G::life = 10;
  game.push("MenuButtonTap");
  // Behind the menu the camp keeps its 2 of battery but still heals from 10 to full.
  game.waitSeconds(61);
  EXPECT_EQ(camp.battery, 2);
  EXPECT_EQ(G::life, G::fullLife());

  game.push("MenuButtonTap");
  // In play a minute in a snowstorm uses up the 2, and with an empty battery the camp neither
  // heals nor offers its warp button.
  game.waitSeconds(61);
  G::life = 10;
  game.waitSeconds(1);
  EXPECT_EQ(G::life, 10);
  EXPECT_FALSE(game.control("OpenWarpMap"));

  // The pack gives the camp 40, half of what the player would get. Pushing the last button also
  // shows that the camp's buttons are back.
  game.push(
      {"ChargeButtonPush", "Bag0", "つかう", "ToSimpleBaseCamp", "MenuButtonTap", "OpenItemSendWindow"});
  EXPECT_EQ(camp.battery, 40);
}

TEST(Vyr2Camp, WarpsToTheShipForTenAndBackForNothing) {
  ItemGame game;
  game.standAt(site, true);
  SimpleBaseCampController& camp = game.placeCamp();
  game.push({"GetOffButton", "OpenWarpMap"});
  // One short of the 10 that a warp to the ship costs.
  camp.battery = 9;
  tapPin(game, *G::mapManager->campPin);
  game.push("WarpButton");
  EXPECT_TRUE(game.shows("ワープに必要な簡易拠点のバッテリーが足りません"));

  camp.battery = 10;
  tapPin(game, *G::mapManager->campPin);
  game.push({"WarpButton", "ShipWarp"});
  EXPECT_EQ(G::area, AreaList::BaseCamp);
  EXPECT_EQ(camp.battery, 0);
  // The warp has emptied the camp, and an empty camp can't be a destination. With 1 it can, and
  // the way back costs nothing.
  tapPin(game, *G::simpleBaseCamps[0].pin);
  game.push("WarpButton");
  EXPECT_TRUE(game.shows("ワープ先簡易拠点のバッテリーが足りません"));

  camp.battery = 1;
  tapPin(game, *G::simpleBaseCamps[0].pin);
  game.push("WarpButton");
  game.waitSeconds(1);
  EXPECT_EQ(G::area, AreaList::NormalArea1);
  EXPECT_EQ(G::gameState, GameState::Main);
  EXPECT_EQ(camp.battery, 1);
  EXPECT_TRUE(game.control("OpenWarpMap"));
}

TEST(Vyr2CampTransfer, SendsUpToFiveOfWeightForBatteryAndThenRests) {
  ItemGame game({{Mine, 3}, {Yarn, 2}});
  game.standAt(site, true);
  SimpleBaseCampController& camp = game.placeCamp();
  // A mine weighs 2 and a yarn 1. All three mines make 6, over the limit of 5, so they are
  // refused. Two mines and one yarn then make exactly 5.
  game.push({"OpenItemSendWindow", "SelectSendItemButton", "CampBag0", "AllButtonPush", "AddButtonPush"});
  EXPECT_TRUE(game.shows("転送できるアイテムの重量を超えているため、追加できません"));
  game.push({"AlertCloseButtonPush", "PlusButtonPush", "AddButtonPush", "CampBag1", "AddButtonPush"});

  // A transfer costs 10: 9 is refused and leaves the bag as it was, 12 leaves 2.
  camp.battery = 9;
  game.push({"SendButton", "AlertCloseButtonPush"});
  EXPECT_EQ(inBag(Mine), 3);
  camp.battery = 12;
  game.push("SendButton");
  EXPECT_EQ(ItemManager::GetBagItemDatas(), (std::vector<ItemData>{{Mine, 1, 2}, {Yarn, 1, 1}}));
  EXPECT_EQ(camp.battery, 2);
  EXPECT_NEAR(camp.sendAcceptTime, 50, 0.1);
  game.push("OpenItemSendWindow");
  EXPECT_TRUE(game.shows("アイテム転送後は、すぐに使用できません。"));
}

TEST(Vyr2CampTransfer, ReceivesOnlyWhatTheBagHasRoomForAndClosesAtAGameOver) {
  ItemGame game({{Yarn, 117, 9}});
  game.standAt(site, true);
  SimpleBaseCampController& camp = game.placeCamp();
  game.push(
      {"OpenItemSendWindow", "SelectReceiveItemButton", "CampChest0", "AllButtonPush", "AddButtonPush"});
  EXPECT_TRUE(game.shows("BAGの重量が足りないため、追加できません"));
  // The bag holds 117 of 120. Two Plus pushes raise the count from 1 to 3, the third asks for one
  // too many and brings the alert, and the 3 fill the bag.
  game.push({"AlertCloseButtonPush", "PlusButtonPush", "PlusButtonPush", "PlusButtonPush",
             "AlertCloseButtonPush", "AddButtonPush", "SendButton"});
  EXPECT_EQ(inBag(Yarn), 120);
  EXPECT_EQ(G::gameState, GameState::Main);

  // Ends the rest after the last transfer, during which the window can't be used.
  camp.sendAcceptTime = 0;
  game.push({"OpenItemSendWindow", "SelectSendItemButton"});
  game.player().gameOverManager->GameOver();
  game.wait(1);
  EXPECT_FALSE(Scene::find("ItemSendWindow"));
}

TEST(Vyr2CampTransfer, AnOverweightBagStartsBelowZeroAndReceivesNothing) {
  ItemGame game({{Yarn, 123, 9}});
  game.standAt(site, true);
  game.placeCamp();
  game.push({"OpenItemSendWindow", "SelectReceiveItemButton", "CampChest0", "AddButtonPush"});
  // The room left is 120 - 123, shown as it is and not raised to zero.
  EXPECT_TRUE(game.shows("残り転送可能重量：-3"));
  game.push({"AlertCloseButtonPush", "SendButton"});
  EXPECT_EQ(inBag(Yarn), 123);
}

TEST(Vyr2Camp, ThatIsNoLongerTouchedTakesNoPackAndThePackWindowClosesAtAGameOver) {
  ItemGame game({{BatteryPackM, 1}});
  game.standAt(site, true);
  SimpleBaseCampController& camp = game.placeCamp();
  camp.battery = 5;
  game.pickInBag(BatteryPackM);
  game.push("つかう");
  // Switched off while the window is already open, so the push itself has to find that the camp is
  // gone and keep the pack.
  camp.object().setActive(false);
  game.push("ToSimpleBaseCamp");
  EXPECT_EQ(inBag(BatteryPackM), 1);

  ASSERT_TRUE(Scene::find("BatteryUseWindow"));
  game.player().gameOverManager->GameOver();
  EXPECT_FALSE(Scene::find("BatteryUseWindow"));
}

}  // namespace
}  // namespace VYR2
