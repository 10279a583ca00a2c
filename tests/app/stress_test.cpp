/*
 * Tries the game under rough treatment. The `Stress` tests leave the work to the separate
 * `vyr-stress` program and look at its exit status. The `DamagedSave` tests write impossible
 * values into the save data, load a scene and check that what was restored lies within the game's
 * limits. The values have to be written before the scene loads, since loading is what reads them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/system_script.h"
#include "platform/render/camera.h"
#include "support/game.h"
#include "support/programs.h"
#include "support/vyr2_game.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/temperature.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_data.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_data.h"

namespace {

// Sanitized builds run far slower, so they may get a smaller size: the monkey takes 6000 instead
// of 24000. The program's output appears only if it fails.
void expectNoFailure(const std::string& kind, int size, int sizeWhenSanitized) {
  const Outcome outcome =
      runCommand(fmt::format("vyr-stress {} {}", kind, sanitized ? sizeWhenSanitized : size));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace

TEST(Stress, TheMonkeyLeavesAWayBack) { expectNoFailure("monkey", 24000, 6000); }
TEST(Stress, AKillLeavesTheOldSaveOrTheNew) { expectNoFailure("kills", 10, 2); }
TEST(Stress, DamagedSavesPlayOn) { expectNoFailure("damage", 40, 40); }
TEST(Stress, AFullOrReadOnlyDiskIsToldAndLosesNothing) { expectNoFailure("disk", 4, 4); }
TEST(Stress, RoundTripsKeepMemoryLevel) { expectNoFailure("trips", 20, 5); }

// Finite, so it is an ordinary number to the save format, but far beyond any area.
constexpr Vec2 nowhere{1e9, -1e9};

// Compares the straight distance, not each axis, and excludes the limit itself.
bool within(Vec2 place, Vec2 sound, float reach) { return (place - sound).length() < reach; }

TEST(DamagedSave, Vyr1PlacesAndDrinksBeyondAnyGameAreReplaced) {
  Game game;
  for (const KEY key : {KEY::initPos, KEY::initCamera}) VYR1::SaveData::SetVector2(VYR1::keyOf(key), nowhere);
  VYR1::SaveData::SetBool(VYR1::keyOf(KEY::initColdDrinkFlag), true);
  // Counted down in seconds, this would outlast any game.
  VYR1::SaveData::SetFloat(VYR1::keyOf(KEY::initColdDrinkTime), 1e30f);
  game.loadScene(VYR1::baseScene);
  EXPECT_LE(SystemScript::koukaTime_cold, VYR1::ondo::drinkSeconds) << "a drink that never wears off";
  EXPECT_LT(VYR1::move::instance->object().position().xy().length(), 30);
  const VYR1::Area& area = *VYR1::currentArea();
  const Vec2 camera = Camera::main()->object().position().xy();
  // The camera must lie within the limits of the area that was actually loaded, whichever it is.
  EXPECT_TRUE(camera.x >= area.cameraMin && camera.x <= area.cameraMax && camera.y == 0) << camera.x;
}

TEST(DamagedSave, Vyr2PlacesFarOutsideTheWorldAreReplaced) {
  using namespace VYR2;
  using G = GameManager;
  // Close to the largest float, about 3.4e38, but not infinite, so that the depth is tested as
  // well as the place.
  constexpr Vec3 deepNowhere{nowhere, 3e38f};
  Vyr2Game game;
  Vyr2Game::quietStory();
  SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerPosition = nowhere});
  SaveData::SetClass(SaveKey::saveGameStatus,
                     SaveGameStatus{.cameraPosition = deepNowhere, .frontPosition = deepNowhere});
  SaveData::SetClass(SaveKey::saveBuggyStatus, SaveBuggyStatus{.buggyPosition = nowhere});
  // The camp names a real area and only its position is wrong, so it can be put back into that
  // area.
  const AreaPlan& field = planOf(AreaList::NormalArea1);
  SaveData::SetList(SaveKey::setSimpleBaseCampList,
                    std::vector{SimpleBaseCampData{.area = field.area, .position = deepNowhere}});
  game.loadScene("Main_VYR2");

  const Vec2 player = G::targetPlayer->object().position().xy();
  EXPECT_LT(player.length(), 30);
  const Object& camera = Camera::main()->object();
  EXPECT_TRUE(within(camera.position().xy(), player, AreaPlan::cellWidth));
  // The depth must be exactly that of a fresh status, not merely a smaller one.
  EXPECT_EQ(camera.position().z, SaveGameStatus{}.cameraPosition.z);
  EXPECT_LT(std::abs(G::common_areaController->settingOf(AreaList::BaseCamp)->front->localPosition.x), 100);
  // The buggy is found again near the player, at most two cells away, rather than left out of
  // reach.
  EXPECT_TRUE(within(G::targetBuggy->object().position().xy(), player, 2 * AreaPlan::cellWidth));
  // `at` throws if the list is empty, so the camp has to be moved, not dropped.
  const Vec3 camp = G::simpleBaseCamps.at(0).baseCamp->position();
  EXPECT_TRUE(within(camp.xy(), field.standing(field.right()), AreaPlan::cellWidth));
  EXPECT_EQ(camp.z, 0);
}

// A count beyond hers would overflow with the next kill; one below zero would keep her away.
TEST(DamagedSave, TheBigOctopusComesAfterHerCountOfKillsAndHasHerLifeAtMost) {
  using namespace VYR2;
  Game game;
  // One value from each end. Both must come out from 0 up to, but not including, `octpusBigCount`.
  for (const int count : {std::numeric_limits<int>::max(), -1'000'000}) {
    SaveData::SetClass(SaveKey::bigOctopusData, BigOctopusData{.life = 1e30f, .count = count});
    game.loadScene("Main_VYR2");
    EXPECT_GE(GameManager::octpusBig_EmergenceCount, 0);
    EXPECT_LT(GameManager::octpusBig_EmergenceCount, Default::octpusBigCount);
    // A life of 1e30 has to come down to exactly the one that she starts with.
    EXPECT_EQ(GameManager::octpus->get<EnemyController>()->life, BigOctopusData{}.life);
  }
}

// Copied hundreds of times, each would come with its own objects and controls.
TEST(DamagedSave, ACampOrPinRepeatedOverAndOverIsKeptOnceOrToTheLimit) {
  using namespace VYR2;
  Vyr2Game game;
  // Besides being repeated, the camp has a charge and a waiting time far too large, so one load
  // tests all the limits.
  const SimpleBaseCampData camp{.area = AreaList::NormalArea1, .battery = 1e30f, .sendAcceptTime = 1e20f};
  SaveData::SetList(SaveKey::setSimpleBaseCampList, std::vector(300, camp));
  SaveData::SetList(SaveKey::mapPinData, std::vector(300, MapPinData{}));
  SaveData::SetFloat(SaveKey::haveSimpleBaseCampSendAcceptTime, 1e20f);
  game.loadScene("Main_VYR2");
  game.wait(2);
  // The 300 camps share one place and become a single camp. The pins are equal too, but are only
  // cut to their greatest number, as the last check shows.
  ASSERT_EQ(GameManager::simpleBaseCamps.size(), 1u);
  const auto& placed = *GameManager::simpleBaseCamps[0].baseCamp->get<SimpleBaseCampController>();
  // The charge is cut to exactly its maximum, while the waiting times need only be 300 or less.
  EXPECT_EQ(placed.battery, Default::maxSimpleBaseCampBattery);
  EXPECT_LE(placed.sendAcceptTime, 300);
  EXPECT_LE(GameManager::haveSimpleBaseCampSendAcceptTime, 300);
  EXPECT_EQ(std::ssize(GameManager::mapPins), Default::maxMapPinCount);
}
