#include "common/save_data.h"
#include "vyr2/actors/arena.h"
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

  const bool riding = GetParam();
  Arena game;
};

INSTANTIATE_TEST_SUITE_P(Saves, SaveOfAHeldPlayer, testing::Bool(),
                         [](const auto& info) { return info.param ? "Riding" : "OnFoot"; });

// Held and hidden, he would load so.
TEST_P(SaveOfAHeldPlayer, IsNotWrittenToAnySlot) {
  ASSERT_EQ(GameManager::playerIsRiding(), riding);
  if (!riding) game.player().object().setActive(false);
  game.player().playerState = PlayerState::eventPlay;
  for (const Slot slot : {Slot::Auto, Slot::Data1, Slot::Data2, Slot::Data3}) {
    SaveDataManager::SaveGame(slot);
    EXPECT_FALSE(SaveDataManager::hasSnapshot(slot)) << static_cast<int>(slot);
  }
  game.wait(2);
  EXPECT_FALSE(game.shows("オートセーブ"));
}

// As one written before such saves were refused: a rider is given the wheel of the unparked buggy where he
// sits, though the talk walked him off its seat and the buggy was last left in another area; one on foot
// his feet.
TEST_P(SaveOfAHeldPlayer, ThatWasWrittenLoadsHimFreeToDriveOrWalk) {
  SaveDataManager::SaveGame(Slot::Auto);
  SaveGameData held = *SaveDataManager::snapshotIn(Slot::Auto);
  held.savePlayerStatus_playerState = PlayerState::eventPlay;
  held.savePlayerStatus_playerPosition.x += 1.4f;
  held.saveBuggyStatus_area = AreaList::NormalArea1;
  SaveData::SetClass(SaveKey::autoSaveGameData, held);

  SaveDataManager::LoadGame(Slot::Auto);
  game.loadScene("Main_VYR2");
  game.waitSeconds(1);
  EXPECT_EQ(GameManager::playerIsRiding(), riding);
  EXPECT_EQ(game.player().object().active(), !riding);
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 2));
  if (!riding) return;
  EXPECT_EQ(Arena::playerX(), Arena::buggy().object().x()) << "not in his seat";
  EXPECT_NEAR(Arena::buggy().object().y(), held.saveBuggyStatus_buggyPosition.y, 0.01f);
}

}  // namespace
}  // namespace VYR2
