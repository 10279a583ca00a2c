/*
 * Drives the episode 2 debug panel through its controls and keyboard shortcuts, then checks the
 * globals in G, the managers and the save data. DebugGame starts with the debug option on and the
 * panel open; a plain FieldGame stands for a game without it. Many controls only prepare a value,
 * which takes effect when a second button applies it. After a change of area or a wipe the panel
 * has to be opened again.
 */
#include "debug/vyr2_panel.h"

#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/form_controls.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

class DebugGame : public FieldGame {
 public:
  explicit DebugGame(AreaList area = AreaList::NormalArea1) : FieldGame(area, {}, {.debug = true}) {
    tap("OpenDebugWindow");
  }

  // The list opens around the current choice, which saves scrolling it.
  void choose(const std::string& dropdown, int index) {
    const Ref<Dropdown> list = control(dropdown).value().object->get<Dropdown>();
    // To choose index 7 the value is first set to 6, so tapping entry 7 is still a change. Index 0
    // has no entry before it and stays at 0.
    list->setValue(std::max(index - 1, 0));
    tap(dropdown);
    tap(list->options.at(index));
  }

  void enterText(const std::string& field, const std::string& text) {
    tap(field);
    for (int i = 0; i < 5; ++i) key("Backspace");
    type(text);
    key("Return");
  }
};

TEST(Vyr2DebugPanel, LeavesNoTraceWithoutItsOption) {
  FieldGame game(AreaList::NormalArea1);
  G::life = 5;
  // L is one of the panel's shortcuts, so without the option it must leave life at 5.
  game.key("L");
  EXPECT_EQ(G::life, 5);
  EXPECT_FALSE(game.control("OpenDebugWindow") || game.shows("GameState["));
}

TEST(Vyr2DebugPanel, GivesItemsAndPresets) {
  DebugGame game;
  game.choose("itemDropdown", 7);
  game.tap("AddItemPlus");
  game.tap("AddItemButton");
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::Mine), 2);
  // Text that is not a number must not put a BatteryPackL in the inventory.
  game.enterText("AddItem", "lots");
  game.tap("AddItemButton");
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::BatteryPackL), 0);

  using enum ItemList;
  game.tap("DebugInitializeItemData");
  // Comparing whole vectors pins the order of the items as well as which ones are held.
  EXPECT_EQ(G::haveItemList, (std::vector{BatteryPackS, Mine, SpaceFood, Yarn, Shell}));
  EXPECT_EQ(ItemManager::GetStockCount(Mine), 131);
  game.tap("DebugInitializeItemData2");
  EXPECT_EQ(ItemManager::GetStockCount(SmallBaseCamp), 1);
  game.tap("DebugInitializeItemData3");
  EXPECT_EQ(ItemManager::GetItemHaveCount(LavaStone), 30);
  game.tap("ResetItemList");
  EXPECT_EQ(G::haveItemList, std::vector{BatteryPackS});
}

TEST(Vyr2DebugPanel, SetsLevelsOfAnySizeWithoutBreakingAScreen) {
  DebugGame game(AreaList::BaseCamp);
  game.tap("lifeLevelPlus");
  game.tap("SetLifeLevel");
  EXPECT_EQ(G::life, 210);
  for (const std::string level : {"99999", "-7"}) {
    for (const std::string name : {"Battery", "Knife", "Buggy"}) {
      // "Battery" gives the field batteryLevel and the button SetBatteryLevel. The cast is needed
      // because std::tolower returns an int, which cannot be added to a std::string.
      game.enterText(static_cast<char>(std::tolower(name[0])) + name.substr(1) + "Level", level);
      game.tap("Set" + name + "Level");
    }
    // The level is kept exactly as typed, without clamping, so the screens drawn afterwards have
    // to cope with it.
    EXPECT_EQ(std::to_string(G::buggyLevel), level);
    game.draw();
  }
  game.tap("CloseDebugWindow");
  // The levels are still at -7, the last value entered, when the status page and the ship are
  // tried.
  game.openMenu("Status");
  game.loadScene("SpaceShipScene");
  game.monkey(600);
}

TEST(Vyr2DebugPanel, WarpsToEveryAreaThatItOffers) {
  DebugGame game;
  // Stops the battery drain for the long tour of 73 areas.
  game.tap("ChangeBatteryStateButtom");
  const std::vector<AreaList> areas = DebugPanel::warpAreas();
  ASSERT_EQ(areas.size(), 73u);
  for (int i = 0; i < std::ssize(areas); ++i) {
    game.choose("areaDropdown", i);
    game.tap("MoveAreaButton");
    ASSERT_TRUE(game.waitForState(GameState::Main)) << enumName(areas[i]);
    EXPECT_EQ(G::area, areas[i]);
    // The height is compared with the standing height at the player's own x, so arriving in the
    // air or inside the ground fails.
    EXPECT_NEAR(game.player().object().y(), game.plan().standing(game.player().object().x()).y, 0.01f);
    game.key("L");
    game.tap("OpenDebugWindow");
  }
}

TEST(Vyr2DebugPanel, FlipsStoryAndTutorialFlagsOnlyWhenApplied) {
  DebugGame game;
  game.tap("SetPageButton2");
  // Tapping the flag only ticks it on the page; SetFlagButton is what writes it.
  game.tap("DEAD_ANIK");
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::DEAD_ANIK));
  game.tap("SetFlagButton");
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::DEAD_ANIK));
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::FIND_ANIK));
  game.tap("ShowEventFlagView");
  EXPECT_TRUE(game.shows("7.[DEAD_ANIK] - ["));
  game.tap("CloseEventFlagView");

  game.tap("SetPageButton3");
  // Clearing the ticks first makes Tutorial2 the only one applied, whatever was ticked before.
  game.tap("RemoveAllCheck_Tutorial");
  game.tap("Tutorial2");
  game.tap("SetTutorialButton");
  EXPECT_TRUE(SaveData::GetBool("Tutorial2") && !SaveData::GetBool("Tutorial1"));
  // T stays down while 1 is pressed, since the shortcut is the two together.
  InputFeed::key("T", true);
  game.key("1");
  EXPECT_TRUE(game.shows("移動"));
}

TEST(Vyr2DebugPanel, ItsSwitchStopsBothDrainsAndItsKeysRefill) {
  DebugGame game;
  G::saveBuggyStatus = {
      .buggyPosition = G::targetPlayer->object().position() + Vec3{0, BuggyController::aboveGround, 0},
      .area = G::area};
  G::targetBuggy->object().setActive(true);
  G::targetBuggy->Init();
  game.wait(3);  // within its reach
  G::targetBuggy->RideButton();
  G::battery = G::buggyBattery = G::life = 50;
  game.tap("ChangeBatteryStateButtom");
  game.waitSeconds(7);
  // Both charges began at 50, so a sum of 100 shows that neither has drained.
  EXPECT_EQ(G::battery + G::buggyBattery, 100);
  game.tap("ChangeBatteryStateButtom");
  game.waitSeconds(7);
  // Each charge is compared by itself here, because a smaller sum would also come from only one of
  // them draining.
  EXPECT_TRUE(G::battery < 50 && G::buggyBattery < 50);

  game.key("B");
  // The drain is running again by now, hence a lower bound and not an exact charge.
  EXPECT_GE(G::battery, 179);
  InputFeed::key("Left Shift", true);
  game.key("L");
  // With Shift held, L takes one off: 50 becomes 49.
  EXPECT_EQ(G::life, 49);
}

TEST(Vyr2DebugPanel, PlacesACampSetsTheBuddyAndCallsTheOctopus) {
  DebugGame game(AreaList::MonsterVillage);
  game.tap("SetSBCButton");
  EXPECT_EQ(SaveData::GetList<SimpleBaseCampData>(SaveKey::setSimpleBaseCampList).size(), 1u);
  G::followBuddy = Buddy::Anik;
  // The bag is loaded while Anik is the buddy, so the change to Yelena has to bring bagWeight to
  // 120 as well.
  ItemManager::AddBagItem(ItemList::Mine, 70);
  game.choose("buddyDropdown", 2);
  game.tap("SetBuddyButton");
  EXPECT_EQ(G::followBuddy, Buddy::Yelena);
  EXPECT_EQ(G::bagWeight, 120);

  game.enter(AreaList::NormalArea1);
  game.tap("OpenDebugWindow");
  ASSERT_FALSE(EventManager::CheckFlag(EventFlagList::ENCOUNT_BIG_OCTOPUS));
  // Her first meeting's script plays her music too, but only after its roar. From silence, her music is heard
  // to fade in.
  MainSoundController::SetMusic(Music::None, MusicFadeType::OUT);
  game.waitSeconds(1);
  const MainSoundController& music = *Scene::find<MainSoundController>();
  ASSERT_EQ(music.audioSource->volume(), 0);
  std::vector<float> herVolumes;
  game.afterEachStep = [&] {
    if (music.nowNo == Music::BigOctopus) herVolumes.push_back(music.audioSource->volume());
  };
  game.tap("EncountBigOctopus");
  // The hook refers to herVolumes, which is destroyed before game, so it must not stay installed.
  // Clearing it here also limits the record to the steps of the tap.
  game.afterEachStep = {};
  EXPECT_TRUE(game.shows("タコ大[出現中]"));
  ASSERT_GE(herVolumes.size(), 2u) << "the panel brings her music at once, at a first meeting too";
  const float full = SystemScript::musicVolume / SystemScript::maxVolume;
  EXPECT_GT(herVolumes[0], 0);
  EXPECT_LT(herVolumes[0], herVolumes[1]);
  // Two rising volumes with the second below half of full show a gradual fade, not a jump to full
  // volume.
  EXPECT_LT(herVolumes[1], full / 2);
}

TEST(Vyr2DebugPanel, WipesTheGameAndJumpsToAnEnding) {
  DebugGame game;
  game.tap("DebugInitializeItemData");
  // Items and an automatic save are made first, so that the wipe has something to remove.
  game.tap("SaveData_Auto");
  ASSERT_TRUE(SaveDataManager::hasSnapshot(SaveDataManager::DataKind::Auto));
  game.tap("DeleteAllData");
  game.wait(20);
  EXPECT_EQ(G::area, AreaList::BaseCamp);
  EXPECT_EQ(ItemManager::GetItemHaveCount(ItemList::Mine), 0);
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::FIND_ANIK));
  EXPECT_FALSE(SaveDataManager::hasSnapshot(SaveDataManager::DataKind::Auto));

  game.tap("OpenDebugWindow");
  game.tap("ViewEnd4");
  game.until("EndingScene_VYR2");
  EXPECT_EQ(G::ending, Ending::End4);
}

}  // namespace
}  // namespace VYR2
