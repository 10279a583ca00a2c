#include "common/save_data.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_game_data.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

using Slot = SaveDataManager::DataKind;

// A player whom a script has taken over, riding or on foot.
class SaveOfAHeldPlayer : public testing::TestWithParam<bool> {
 protected:
  SaveOfAHeldPlayer() {
    game.enterEmpty(AreaList::BaseCamp, -6);
    if (!riding) return;
    game.fetchBuggy();
    game.board();
  }

  void loadAutosave() {
    SaveDataManager::LoadGame(Slot::Auto);
    game.loadScene("Main_VYR2");
    game.waitSeconds(1);
  }

  void expectFreeToDriveOrWalk() {
    EXPECT_EQ(GameManager::playerIsRiding(), riding);
    EXPECT_EQ(game.player().object().active(), !riding);
    EXPECT_TRUE(game.walkTo(Arena::playerX() - 2));
    if (!riding) return;
    EXPECT_EQ(Arena::playerX(), Arena::buggy().object().x()) << "not in his seat";
  }

  const bool riding = GetParam();
  Arena game;
};

INSTANTIATE_TEST_SUITE_P(Saves, SaveOfAHeldPlayer, testing::Bool(),
                         [](const auto& info) { return info.param ? "Riding" : "OnFoot"; });

// Every slot is written, and holds him as he will be once the script lets go: a rider at the wheel of the
// buggy under him, though the script walked his hidden body off its seat and the buggy's area was last
// written elsewhere; one on foot on his feet.
TEST_P(SaveOfAHeldPlayer, IsWrittenToEverySlotAsHeWillBeFreed) {
  ASSERT_EQ(GameManager::playerIsRiding(), riding);
  if (riding) {
    game.player().object().localPosition.x += 1.4f;
    GameManager::saveBuggyStatus.area = AreaList::NormalArea1;
  } else {
    game.player().object().setActive(false);
  }
  game.player().playerState = PlayerState::eventPlay;
  const float buggyX = Arena::buggy().object().x();
  for (const Slot slot : {Slot::Auto, Slot::Data1, Slot::Data2, Slot::Data3}) {
    SCOPED_TRACE(static_cast<int>(slot));
    EXPECT_TRUE(SaveDataManager::SaveGame(slot));
    const std::optional<SaveGameData> held = SaveDataManager::snapshotIn(slot);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->savePlayerStatus_playerState, riding ? PlayerState::buggyRide : PlayerState::stay);
    if (!riding) continue;
    EXPECT_EQ(held->saveBuggyStatus_area, AreaList::BaseCamp);
    EXPECT_EQ(held->savePlayerStatus_playerPosition.x, buggyX);
  }
  game.wait(2);
  EXPECT_TRUE(game.shows("オートセーブ"));
  loadAutosave();
  expectFreeToDriveOrWalk();
}

// A file written by an earlier version while a script held a rider does not say that he rode: he is given the
// wheel of the unparked buggy where he sits, and the buggy his area. One on foot needs nothing, since his
// first step frees him.
TEST(Saves, OfAHeldRiderFromAnEarlierVersionLoadHimAtTheWheel) {
  Arena game;
  game.enterEmpty(AreaList::BaseCamp, -6);
  game.fetchBuggy();
  game.board();
  SaveDataManager::SaveGame(Slot::Auto);
  SaveGameData held = *SaveDataManager::snapshotIn(Slot::Auto);
  held.savePlayerStatus_playerState = PlayerState::eventPlay;
  held.savePlayerStatus_playerPosition.x += 1.4f;
  held.saveBuggyStatus_area = AreaList::NormalArea1;
  SaveData::SetClass(SaveKey::autoSaveGameData, held);

  SaveDataManager::LoadGame(Slot::Auto);
  game.loadScene("Main_VYR2");
  game.waitSeconds(1);
  EXPECT_TRUE(GameManager::playerIsRiding());
  EXPECT_EQ(BuggyController::area(), AreaList::BaseCamp);
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 2));
  EXPECT_EQ(Arena::playerX(), Arena::buggy().object().x()) << "not in his seat";
  EXPECT_NEAR(Arena::buggy().object().y(), held.saveBuggyStatus_buggyPosition.y, 0.01f);
}

}  // namespace
}  // namespace VYR2
