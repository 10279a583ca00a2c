/*
 * Saves games into the slots, loads them back and checks what was kept, what was dropped and what
 * was repaired. Game state lives in statics, so tests that stand for a relaunch run their parts
 * through inOwnProcess(), where nothing but the saved data can carry over. Besides the slots there
 * are live keys in SaveData and the separate store SaveSponeData, and the tests tell apart which
 * of them a save, a load or a new game touches.
 */
#include "common/system_script.h"
#include "vyr2/core/save_game_data.h"
#include "vyr2/field_game.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using Slot = SaveDataManager::DataKind;

// The ore number is the mark from which the expected values derive: stop 2 saves life 102, camp
// battery 22, the flag set and "mark" 2. playToEachStopAndSave() writes them and continueFrom()
// expects them.
struct Stop {
  AreaList area;
  int ore;
  const char* button;
};

// The order counts. One game passes through all the stops and gains one Mine and one camp at each,
// so the ore must run 1, 2, 3 to equal both totals.
constexpr Stop stops[] = {{AreaList::NormalArea1, 1, "SelectData1"},
                          {AreaList::GreenArea1, 2, "SelectData2"},
                          {AreaList::IceArea1, 3, "SelectAuto"}};

// Each stop leaves its own mark on everything that a slot holds.
void playToEachStopAndSave() {
  FieldGame game;
  for (const Stop& stop : stops) {
    game.enter(stop.area);
    ItemManager::AddBagItem(ItemList::Mine, 1);
    addCampAtPlayer();
    // Enters again at the centre of the plan, a place that continueFrom() can work out for itself
    // in another process.
    game.enter(stop.area, game.plan().centre());
    EventFlag::Set(EventFlagList::ANGRY_GILBERT, stop.ore == 2);
    SaveSponeData::SetInt("mark", stop.ore);
    SaveSponeData::Save();
    game.openMenu("Settings");
    // Life and battery are compared exactly later, so they are set last, with the menu already
    // open.
    G::life = 100.f + stop.ore;
    // Written on the live controller of the camp just placed, but read back from the list entry,
    // so the value must find its way from one to the other in the save.
    G::simpleBaseCamps.back().baseCamp->get<SimpleBaseCampController>()->battery = 20.f + stop.ore;
    // The last stop skips the save window. It leaves the menu open on Settings, where the game is
    // ended below, and that exit has to fill the auto slot.
    if (stop.ore == 3) break;
    game.tap("OpenSaveWindow");
    game.tap(stop.button);
    game.tap("YesButtonPush");
  }
  game.tap("GameEndButtonPush");
  game.tap("YesButtonPush");
  game.until("title");
}

void continueFrom(const Stop& stop) {
  Vyr2Game game;
  game.continueFrom(stop.button);
  game.wait(1);
  EXPECT_EQ(G::area, stop.area);
  EXPECT_NEAR(game.player().object().x(), game.plan().centre(), 0.2f);
  EXPECT_EQ(G::life, 100 + stop.ore);
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::Mine), stop.ore);
  ASSERT_EQ(std::ssize(G::simpleBaseCamps), stop.ore);
  EXPECT_EQ(G::simpleBaseCamps.back().battery, 20 + stop.ore);
  EXPECT_EQ(EventManager::CheckFlag(EventFlagList::ANGRY_GILBERT), stop.ore == 2);
  EXPECT_EQ(SaveSponeData::GetInt("mark"), stop.ore);
}

TEST(SaveSlots, EachRestoresItsOwnGameAfterARelaunch) {
  inOwnProcess(playToEachStopAndSave);
  for (const Stop& stop : stops) inOwnProcess([&] { continueFrom(stop); });
}

TEST(SaveSlots, ASnapshotHasItsEightyFieldsWithTheFlagsInEnumOrder) {
  const std::vector<std::string> keys = toJson(SaveGameData{}).keys();
  ASSERT_EQ(keys.size(), 80u);
  // The flags begin at key 47, so the first enumerator must sit at keys[47] and the rest follow
  // without a gap. With 80 keys there is room for 33 flags.
  for (size_t i = 47; EventFlagList flag : enumValues<EventFlagList>()) {
    EXPECT_EQ(keys[i++], "saveKey_" + std::string(enumName(flag)));
  }
}

TEST(SaveSlots, PlayTimeAndDeathsOutliveLoadingAndANewGame) {
  FieldGame game;
  // This slot is saved before the play time and the deaths go up, so loading it below would lower
  // both if they were taken from the slot.
  SaveDataManager::SaveGame(Slot::Data1);
  EXPECT_FALSE(SaveData::ContainsKey(SaveKey::initLife)) << "a manual save leaves the live keys alone";
  G::playTime = 500;
  SaveData::SetInt(SaveKey::deadCount, 4);
  SaveDataManager::SaveGame(Slot::Auto);
  DeviceController::GoalClear(ClearConditionList::RideBuggy, true);
  SaveSponeData::SetBool("taken", true);
  SaveSponeData::Save();

  // Loads the older slot first and then resets everything. Both must drop the cleared goal yet
  // keep at least 500 of play time and the four deaths.
  for (const Action& restart :
       {Action([] { SaveDataManager::LoadGame(Slot::Data1); }), Action(SaveDataManager::ResetData)}) {
    game.stage(restart);
    game.enter(AreaList::BaseCamp);
    EXPECT_GE(G::playTime, 500);
    EXPECT_EQ(G::deadCount, 4);
    EXPECT_FALSE(DeviceController::CheckGoalClear(ClearConditionList::RideBuggy));
  }
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::FIND_ANIK));
  EXPECT_TRUE(SaveDataManager::hasSnapshot(Slot::Data1));
  SaveSponeData::ReloadSaveData();
  EXPECT_FALSE(SaveSponeData::ContainsKey("taken"));
}

TEST(SaveSlots, AStrongerNewGameKeepsLevelsWeaponsAndMaterials) {
  using enum ItemList;
  FieldGame game(AreaList::NormalArea1);
  // Continue is filled by copying the auto slot. With none saved, the call must leave it empty.
  SaveDataManager::SaveGame(Slot::Continue);
  EXPECT_FALSE(SaveDataManager::hasSnapshot(Slot::Continue)) << "there is no auto slot to copy yet";

  G::knifeLevel = 4;
  ItemManager::AddBagItem(Mine, 7);
  for (ItemList tool : {Stone, HighEnergy, SmallBaseCamp}) ItemManager::AddToolItem(tool, 1);
  addCampAtPlayer();
  SaveDataManager::SaveGame(Slot::Auto);
  SaveDataManager::SaveGame(Slot::Continue);
  game.stage(SaveDataManager::LoadContinueSaveData);
  game.enter(AreaList::BaseCamp);

  EXPECT_EQ(G::knifeLevel, 4);
  EXPECT_TRUE(G::simpleBaseCamps.empty());
  EXPECT_EQ(G::haveItemList, std::vector{BatteryPackS});
  // The rows read item, count in hand, count in stock. The seven Mine put in the bag are thus
  // expected as 0 in hand and 7 in stock.
  const ItemData expected[] = {{Mine, 0, 7},  {Stone, 1, 0},     {HighEnergy, 0, 0},   {SmallBaseCamp, 0, 2},
                               {Drone, 1, 0}, {Pickel, 1, 0},    {BatteryPackS, 3, 9}, {BatteryPackL, 0, 6},
                               {Gun, 1, 0},   {SpaceFood, 0, 20}};
  // A count of exactly one also catches an item listed twice.
  for (const ItemData& row : expected)
    EXPECT_EQ(std::ranges::count(G::items, row), 1) << enumName(row.itemList);
}

void startStrongerNewGame(Vyr2Game& game) {
  SystemScript::gameVersion = SystemScript::GameVersion::VYR2;
  game.loadScene("title");
  for (const char* button : {"StartBtn", "StartSelect_StrongerNewGame", "StrongerNewGame_Yes"}) {
    game.waitSeconds(2);
    game.tap(button);
  }
  game.until("OpeningScene_VYR2");
}

// Until its first autosave, a stronger new game is in no slot.
TEST(SaveSlots, AStrongerNewGameQuitBeforeItsFirstAutosaveCanBeStartedAgain) {
  inOwnProcess([] {
    FieldGame game;
    G::knifeLevel = 4;
    SaveDataManager::SaveGame(Slot::Auto);
    SaveDataManager::SaveGame(Slot::Continue);
  });
  // The first round quits unsaved and the second must still be able to start, which it could not
  // if starting alone used up the Continue slot. The second then autosaves, and the checks below
  // find the slot empty.
  for (const bool autosaved : {false, true}) {
    inOwnProcess([&] {
      Vyr2Game game;
      startStrongerNewGame(game);
      game.enter(AreaList::BaseCamp);
      EXPECT_EQ(G::knifeLevel, 4);
      if (autosaved) SaveDataManager::SaveGame(Slot::Auto);
    });
  }
  Vyr2Game game;
  EXPECT_FALSE(SaveDataManager::hasSnapshot(Slot::Continue)) << "spent once the new game is saved";
  EXPECT_EQ(SaveDataManager::snapshotIn(Slot::Auto)->knifeLevel, 4);
  EXPECT_FALSE(SaveDataManager::snapshotIn(Slot::Auto)->saveKey_FIND_ANIK);
}

TEST(LiveKeys, ThatCannotBeAreClampedOrDefaulted) {
  FieldGame game;
  // Raw text for the live keys: wrong types, broken JSON, and numbers or enum values out of range.
  // A list loses its bad entries and not the whole: the Mine row keeps its 2 in hand while its
  // stock of -5 becomes 0.
  const std::pair<const char*, const char*> damage[] = {
      {SaveKey::lifeLevel, "99"},
      {SaveKey::batteryLevel, "-3"},
      {SaveKey::initBattery, "5000.00"},
      {SaveKey::initWeapon, "3"},
      {SaveKey::followBuddy, "9"},
      {SaveKey::playTime, "soon"},
      {SaveKey::continueCount, "-1"},
      {SaveKey::drinkData, "[[["},
      {SaveKey::saveGameStatus, R"({"area":200})"},
      {SaveKey::mapPinData, R"({"target":[{"pinType":100},7]})"},
      {SaveKey::haveItemList, R"({"target":[12,9999]})"},
      {SaveKey::itemData,
       R"({"target":[{"itemList":11},{"itemList":7,"inventoryCount":2,"stockCount":-5}]})"}};
  // Stored as strings before the scene loads, since the values are checked as the field reads them
  // in.
  for (const auto& [key, text] : damage) SaveData::SetString(key, text);
  game.loadScene("Main_VYR2");
  game.wait(20);
  game.openMenu("Status");
  EXPECT_EQ(G::life, 360);
  EXPECT_EQ(G::battery, 180);
  EXPECT_EQ(G::weaponMode, WeaponList::Knife);
  EXPECT_EQ(G::followBuddy, Buddy::None);
  EXPECT_LT(G::playTime, 1);
  EXPECT_EQ(G::continueCount, 0);
  EXPECT_EQ(G::area, AreaList::BaseCamp);
  EXPECT_EQ(ItemManager::GetBagItemDatas(), (std::vector<ItemData>{{ItemList::Mine, 2, 0}}));
}

}  // namespace
}  // namespace VYR2
