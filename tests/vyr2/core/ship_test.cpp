/*
 * Walks a player up to the ship and away again, and checks its panel of buttons: what it offers,
 * how it appears and fades, how it takes a finger, and where it leads. Distance along the ground
 * drives it all: near x = 0 the panel is up, and by 7 it is gone. The tests therefore start
 * outside its reach or walk out of it before they look for a change. The last one lays the panel
 * out beside whatever else may be on the screen and looks for overlaps.
 */
#include "common/sliding_button.h"
#include "common/system_script.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "support/overlaps.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/ship_controller.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/goal_data_base.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {
namespace {

// The side that the panel drifts in from.
bool cameInFrom(const char* side) { return isIn(*Scene::find<ShipController>()->shipButtonAnimator, side); }

TEST(Ship, HealsAndOffersWhatTheStoryHasOpenedBehindTheVisitorsBack) {
  FieldGame game(AreaList::BaseCamp, -6);
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, false);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, false);
  // Both start low, so that the 180 found after the walk shows that the ship has healed him.
  G::life = G::battery = 20;
  EXPECT_FALSE(game.control("ShipChest"));
  game.walkTo(0);
  game.waitSeconds(1);
  EXPECT_EQ(G::life, 180);
  EXPECT_EQ(G::battery, 180);
  EXPECT_TRUE(game.control("ShipChest") && cameInFrom("L"));
  EXPECT_FALSE(game.control("ShipRepair") || game.control("ShipBuddy"));

  game.walkTo(7);
  game.waitSeconds(1);
  EXPECT_FALSE(game.control("ShipChest"));
  // The story moves on while the panel is away, and the next approach must offer the two new
  // facilities.
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, true);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, true);
  game.walkTo(2);
  game.waitSeconds(1);
  EXPECT_TRUE(game.control("ShipRepair") && game.control("ShipBuddy") && cameInFrom("R"));
}

TEST(Ship, ItsButtonsComeAndGoWholeAtEitherEdge) {
  FieldGame game(AreaList::BaseCamp, -6);
  int framesSeen = 0;
  // Runs after each step, so that the frames in the middle of the slide are seen too, and not just
  // the panel at rest.
  game.afterEachStep = [&] {
    for (const char* button : {"ShipUpgrade", "ShipProcessing", "ShipChest", "ShipWarp"}) {
      const auto shown = game.control(button);
      if (!shown) continue;
      ++framesSeen;
      // The box is the part that shows and size is the whole button, so a button cut by the edge
      // has a box narrower than its size.
      EXPECT_NEAR(shown->box.w, shown->object->size.x, 0.5f) << button << " is cut by the edge";
    }
  };
  for (const float x : {0.f, 7.f, 2.f, 7.f}) {
    game.walkTo(x);
    game.waitSeconds(1);
  }
  // The hook holds framesSeen by reference and is taken off before the count is read.
  game.afterEachStep = {};
  // Without this the test would pass even if no button had ever been shown.
  EXPECT_GT(framesSeen, 0);
}

// The panel rises under a finger that walks the player past the ship, which is not a press on it: he walks
// on.
TEST(Ship, ItsButtonsRisingUnderAWalkingFingerLeaveItWalking) {
  FieldGame game(AreaList::BaseCamp, 7);
  game.walkTo(0);
  ASSERT_TRUE(game.waitFor([&] { return game.control("ShipUpgrade").has_value(); }, 180));
  game.waitSeconds(1);
  // Measured with the panel at rest, because the finger goes down later at this spot while no
  // button is there.
  const Rect box = game.control("ShipUpgrade")->box;
  game.walkTo(9);
  ASSERT_TRUE(game.waitFor([&] { return !game.control("ShipUpgrade"); }, 300));
  // Held and not lifted: he walks left towards the finger, and the panel comes up beneath it on
  // the way.
  game.press({box.x + box.w / 2, box.y + box.h / 2});
  ASSERT_TRUE(game.waitFor([&] { return game.control("ShipUpgrade").has_value(); }, 180));
  game.waitSeconds(0.5f);
  const float under = game.player().object().x();
  game.waitSeconds(0.5f);
  // He must cover more than one unit in this half second with the button under the finger. A
  // button that took the touch over would have stopped him.
  EXPECT_LT(game.player().object().x(), under - 1);
  game.release();
}

// The panel sinks away as he walks off: a tap on it as it goes is a tap on it, though it is gone by the lift.
TEST(Ship, AButtonTappedAsItFadesOutIsPressed) {
  FieldGame game(AreaList::BaseCamp, -2);
  game.waitSeconds(1);
  const Vec2 chest = game.control("ShipChest")->tapPoint;
  // A tap on the ground far to the right sets him walking, and the panel begins to fade while he
  // is still on his way.
  game.tap(game.onScreen({12, game.player().object().y()}));
  // Gives 0 for a button that is gone, so one test covers both the fading and the end of it.
  const auto shown = [&] {
    const auto control = game.control("ShipChest");
    return control ? ::Placement::of(*control->object)->alpha : 0.f;
  };
  // Below 0.7 the fade has surely begun, yet the button can still be hit. The finger then stays
  // down until nothing shows, so that the lift finds no button.
  ASSERT_TRUE(game.waitFor([&] { return shown() < 0.7f; }, 300));
  game.press(chest);
  ASSERT_TRUE(game.waitFor([&] { return shown() == 0; }, 30));
  game.release();
  EXPECT_EQ(G::gameState, GameState::SpaceShip);
}

TEST(Ship, LeadsInsideFromFacilityToFacilityAndBackToTheSameSpot) {
  FieldGame game(AreaList::BaseCamp, 1.5f);
  // Marks the tutorial as unseen, so it opens on the switch to Processing and has to be closed.
  // Closing it must set the key again.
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
  // Compared exactly: the way back has to restore the very x he left from, not one near it.
  EXPECT_EQ(game.player().object().x(), 1.5f);
  EXPECT_TRUE(G::coldDrinkingFlag);
}

TEST(Ship, LetsARiderLoadACampAndPutItBackButNotWarp) {
  FieldGame game(AreaList::BaseCamp, -10);
  ItemManager::AddChestItem(ItemList::SmallBaseCamp, 2);
  game.wait(3);  // within its reach
  G::targetBuggy->RideButton();
  game.walkTo(-1);
  // The same button works both ways. With two camps in the chest, the first pass leaves 1 loaded
  // and 1 in stock with a battery of 60, the second 0 and 2 with -1 for no camp.
  for (const int loaded : {1, 0}) {
    game.tapWhenShown("SimpleBaseCampButtonPush");
    game.tap("YesButtonPush");
    EXPECT_EQ(G::sbcOnBuggy, loaded == 1);
    EXPECT_EQ(G::haveSimpleBaseCampBattery, loaded ? 60 : -1);
    const ItemData row{ItemList::SmallBaseCamp, loaded, 2 - loaded};
    // Read from the live save data and not from the game's list, so the change must have been
    // written there as well.
    EXPECT_EQ(std::ranges::count(SaveData::GetList<ItemData>(SaveKey::itemData), row), 1);
  }
  game.tap("ShipWarp");
  EXPECT_TRUE(game.shows("バギー乗車中はワープできません。"));
}

struct Visit {
  std::string name;
  float from, to;  // walked in from one side; the panel comes in from the other
  bool riding;
};

void rideFromHere(FieldGame& game) {
  // Places the buggy at the player, slightly raised, by way of the saved status. That must be
  // filled in before Init() is called, and he can board only after the short wait.
  G::saveBuggyStatus = {.buggyPosition = game.player().object().position() + Vec3{0, 0.64f, 0},
                        .area = G::area};
  G::targetBuggy->Init();
  game.wait(3);  // within its reach
  G::targetBuggy->RideButton();
}

// Whatever lies over play beside the ship: the goal's banner, a tutorial's alert and the autosave notice.
std::vector<Overlay> showEverything(FieldGame& game) {
  GoalAlert::SetAlert(*GoalDataBase::find(ClearConditionList::BatteryLevel2), true);
  SaveData::SetBool("Tutorial1", false);
  G::tutorial->CheckTutorial();
  EXPECT_TRUE(game.waitFor([&] { return game.control("GoalListOpen") && game.control("alertPopup"); }, 120));
  Object& notice = *Scene::find("SaveDataManager")->findChild("autoSaveEffect");
  notice.setActive(true);
  // The overlays keep plain pointers into the current scene, so the list has to be built anew
  // after each enter().
  std::vector<Overlay> shown{{"autosave notice", onScreen(notice, notice.rect()), &notice}};
  const Object& alert = *Scene::find("TutorialAlert");
  shown.push_back({"tutorial alert", onScreen(alert, alert.rect()), &alert});
  return shown;
}

// With every facility offered, a camp in the chest, stones for the weapon tab, and the crew and the fuel
// hatch in the field around; in both languages, whose titles keep their own sizes.
TEST(Ship, ItsPanelTheWeaponTabTheCrewAndTheHatchLieApart) {
  // Five visits in two languages, each with the weapon tab closed and open, make twenty layouts to
  // check.
  const Visit visits[] = {{"from the left", -6, 0, false},
                          {"from the right", 7, 2, false},
                          {"from the right, by the hatch", 7, 3.5f, false},
                          {"riding from the left", -6, 0, true},
                          {"riding from the right", 7, 2, true}};
  FieldGame game;
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, true);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, true);
  ItemManager::AddChestItem(ItemList::SmallBaseCamp, 1);
  ItemManager::AddToolItem(ItemList::Stone, 3);
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    // Set before enter(), so that the scene is entered with the language already chosen.
    SystemScript::language = language;
    for (const Visit& visit : visits) {
      SCOPED_TRACE(visit.name);
      game.enter(AreaList::BaseCamp, visit.from);
      game.clearCreatures();
      if (visit.riding) rideFromHere(game);
      game.walkTo(visit.to);
      // A rider has one more button to wait for, and checking before it is up would miss its
      // overlaps.
      ASSERT_TRUE(game.waitFor(
          [&] { return game.control("ShipRepair") && (!visit.riding || game.control("GetOffButton")); },
          180));
      ASSERT_TRUE(game.control("ShipBuddy"));
      // The button for loading a camp must show for a rider and for nobody on foot, although the
      // chest holds a camp in both cases.
      ASSERT_EQ(game.control("SimpleBaseCampButtonPush").has_value(), visit.riding);
      for (const VisibleControl& button : game.look().controls) {
        const bool facility = button.name.starts_with("Ship");
        EXPECT_FALSE(facility && button.object->get<Button>()->title->overflows()) << button.name;
      }
      const std::vector<Overlay> over = showEverything(game);
      expectApart(game, visit.name + ", the weapon tab closed", over);
      // Opening the tab brings up the stone button beside the panel. The overlays measured before
      // are used again for this second check.
      game.tap("WeaponTabHandle");
      game.wait(20);
      ASSERT_TRUE(game.control("StoneButton") && game.control("ShipUpgrade"));
      expectApart(game, visit.name + ", the weapon tab open", over);
    }
  }
}

}  // namespace
}  // namespace VYR2
