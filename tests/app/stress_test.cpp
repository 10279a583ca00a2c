#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/game.h"
#include "support/programs.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"

namespace {

void expectNoFailure(const std::string& kind, int size, int sizeWhenSanitized) {
  const Outcome outcome =
      runCommand(fmt::format("vyr-stress {} {}", kind, sanitized ? sizeWhenSanitized : size));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace

TEST(Stress, TheMonkeyLeavesAWayBack) { expectNoFailure("monkey", 24000, 6000); }
TEST(Stress, AKillLeavesTheOldSaveOrTheNew) { expectNoFailure("kills", 10, 2); }
TEST(Stress, DamagedSavesPlayOn) { expectNoFailure("damage", 20, 6); }
TEST(Stress, AFullOrReadOnlyDiskIsToldAndLosesNothing) { expectNoFailure("disk", 4, 4); }
TEST(Stress, RoundTripsKeepMemoryLevel) { expectNoFailure("trips", 20, 5); }

TEST(DamagedSave, APlaceFarOutsideTheWorldIsReplaced) {
  constexpr Vec2 nowhere{1e9, -1e9};
  Game game;
  VYR1::SaveData::SetVector2(VYR1::keyOf(KEY::initPos), nowhere);
  game.loadScene(VYR1::baseScene);
  EXPECT_LT(VYR1::move::instance->object().position().xy().length(), 30);
  VYR2::SaveData::SetClass(VYR2::SaveKey::savePlayerStatus,
                           VYR2::SavePlayerStatus{.playerPosition = nowhere});
  game.loadScene("Main_VYR2");
  EXPECT_LT(VYR2::GameManager::targetPlayer->object().position().xy().length(), 30);
}
