/*
 * Drives the autosave clock, SaveDataManager::savingTime, and checks when a save is taken,
 * announced, skipped or refused. A test typically sets the clock to Default::savingTime, so that a
 * save is due, lets the game run a few steps and then looks at the slot, the clock and the notice
 * on the screen. A clock below 1 afterwards shows that it was restarted. The clock, G's state and
 * the slots are shared by whatever the test does next, so the order of its steps matters.
 */
#include "vyr2/core/save_data_manager.h"

#include <filesystem>

#include "common/save_data.h"
#include "vyr2/field_game.h"

namespace VYR2 {
namespace {

using Slot = SaveDataManager::DataKind;

// The clock is filled once. Neither the four states nor the bare stage may use it up, so entering
// NormalArea1 still finds the save due and takes it without another push.
TEST(Autosave, WaitsUntilTheGameIsFitToBeSaved) {
  FieldGame game;
  float& clock = Scene::find<SaveDataManager>()->savingTime;
  clock = Default::savingTime;
  for (GameState state : {GameState::Event, GameState::GameOver, GameState::Ending, GameState::AreaChange}) {
    G::gameState = state;
    game.wait(5);
  }
  game.stage([] {});
  game.wait(5);
  EXPECT_FALSE(SaveDataManager::hasSnapshot(Slot::Auto));

  game.enter(AreaList::NormalArea1);
  EXPECT_TRUE(SaveDataManager::hasSnapshot(Slot::Auto));
  EXPECT_LT(clock, 1);
  EXPECT_TRUE(game.shows("オートセーブ"));
  game.waitSeconds(3);
  EXPECT_FALSE(game.shows("オートセーブ"));
}

// The clock runs in every scene, the title too.
TEST(Autosave, LeavesItsSlotAloneWhenAGameHasJustBeenLoadedOrStarted) {
  FieldGame game(AreaList::NormalArea1);
  SaveDataManager::SaveGame(Slot::Data1);
  SaveDataManager::SaveGame(Slot::Auto);
  SaveDataManager::SaveGame(Slot::Continue);
  const std::string autosaved = SaveData::GetString(SaveKey::autoSaveGameData);
  // The reference is used across several stages below, so it relies on the manager outliving them.
  float& clock = Scene::find<SaveDataManager>()->savingTime;
  for (const Action& start :
       {Action([] { SaveDataManager::LoadGame(Slot::Data1); }), Action(SaveDataManager::ResetData),
        Action(SaveDataManager::LoadContinueSaveData)}) {
    game.stage([] {});
    // Filled before the start, so that a save would fall due in BaseCamp unless starting or
    // loading had restarted the clock.
    clock = Default::savingTime;
    game.stage(start);
    game.enter(AreaList::BaseCamp);
    game.wait(2);
    EXPECT_TRUE(SaveData::GetString(SaveKey::autoSaveGameData) == autosaved) << "overwritten at once";
  }
}

// Unlike the states in the first test, which leave the save due, the boss fight uses up the turn:
// nothing is written and the clock starts again.
TEST(Autosave, SkipsTheBossFight) {
  FieldGame game(AreaList::UnderGroundBossArea);
  float& clock = Scene::find<SaveDataManager>()->savingTime;
  clock = Default::savingTime;
  game.wait(2);
  EXPECT_FALSE(SaveDataManager::hasSnapshot(Slot::Auto));
  EXPECT_LT(clock, 1);
}

TEST(Autosave, ThatFailsIsNotAnnouncedButRestartsTheClock) {
  FieldGame game;
  const std::filesystem::path file = game.dataFolder() / SaveData::FileName();
  std::filesystem::remove(file);
  // A directory that is not empty now bears the save file's name, so the file can be neither
  // opened for writing nor simply replaced.
  std::filesystem::create_directories(file / "in the way");
  float& clock = Scene::find<SaveDataManager>()->savingTime;
  clock = Default::savingTime;
  game.wait(2);
  EXPECT_FALSE(game.shows("オートセーブ"));
  EXPECT_LT(clock, 1);
}

// A game that is over is saved by no caller, the menu's slots, a script or the ship included.
TEST(Autosave, NoSlotIsWrittenOnceTheGameIsOver) {
  FieldGame game(AreaList::NormalArea1);
  for (const bool dead : {true, false}) {
    // One condition at a time: life 0 while the state is still Main, then life 50 in GameOver.
    // Either must be enough to refuse.
    G::life = dead ? 0 : 50;
    G::gameState = dead ? GameState::Main : GameState::GameOver;
    for (const Slot slot : {Slot::Auto, Slot::Data1, Slot::Data2, Slot::Data3}) {
      EXPECT_FALSE(SaveDataManager::SaveGame(slot));
      EXPECT_FALSE(SaveDataManager::hasSnapshot(slot))
          << static_cast<int>(slot) << (dead ? " dead" : " over");
    }
  }
}

// The slot keeps its old game, and the player is told.
TEST(Autosave, AManualSaveThatCannotBeWrittenSaysSo) {
  FieldGame game(AreaList::NormalArea1);
  const std::filesystem::path file = game.dataFolder() / SaveData::FileName();
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "in the way");
  game.openMenu("Settings");
  game.tap("OpenSaveWindow");
  game.tap("SelectData1");
  game.tap("YesButtonPush");
  EXPECT_TRUE(game.shows("セーブできませんでした。"));
  game.tap("YesButtonPush");
  EXPECT_EQ(G::gameState, GameState::MenuOpen);
}

// Game End autosaves on the way out of the game, which the notice would announce over the title.
TEST(Autosave, OnTheWayToTheTitleIsNotAnnounced) {
  FieldGame game;
  game.openMenu("Settings");
  game.tap("GameEndButtonPush");
  float& clock = Scene::find<SaveDataManager>()->savingTime;
  // Half full, so that the save comes from the button and not from the clock, and a lower value at
  // the end shows a restart.
  clock = Default::savingTime / 2;
  bool shown = false;
  // Looked at after each step, because a notice that came and went would escape a check made at
  // the end.
  game.afterEachStep = [&] { shown |= Scene::find<SaveDataManager>()->autoSaveEffect->active(); };
  game.tap("YesButtonPush");
  game.until("title");
  game.waitSeconds(3);
  // The callback refers to a local variable, so it is taken off before that goes out of scope.
  game.afterEachStep = {};
  EXPECT_TRUE(SaveDataManager::hasSnapshot(Slot::Auto));
  EXPECT_FALSE(shown);
  // Announced or not, it restarts the clock.
  EXPECT_LT(clock, Default::savingTime / 2);
}

// Raised just before the game is left, the notice leaves with it rather than stand over what follows.
TEST(Autosave, ANoticeStaysInTheGameThatItAnnounces) {
  const std::pair<const char*, std::function<void(FieldGame&)>> ways[] = {
      {"title",
       [](FieldGame& game) {
         game.openMenu("Settings");
         game.tap("GameEndButtonPush");
         game.tap("YesButtonPush");
       }},
      {"EndingScene_VYR2", [](FieldGame& game) { game.loadScene("EndingScene_VYR2"); }},
  };
  for (const auto& [scene, leave] : ways) {
    inOwnProcess([&] {
      FieldGame game;
      SaveDataManager::SaveGame(Slot::Auto);
      game.wait(2);
      ASSERT_TRUE(game.shows("オートセーブ"));
      const Ref<Object> notice = Scene::find<SaveDataManager>()->autoSaveEffect;
      bool shownThere = false;
      // Counts the notice only once the new scene has the stage; while the game is still being
      // left it may show.
      game.afterEachStep = [&] { shownThere |= Scene::name() == scene && notice->active(); };
      leave(game);
      game.until(scene);
      game.wait(2);
      EXPECT_FALSE(shownThere) << scene;
    });
  }
}

}  // namespace
}  // namespace VYR2
