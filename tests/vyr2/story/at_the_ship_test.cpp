#include "story_stages.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/save_data_manager.h"

namespace VYR2::Stages {
namespace {

enum class Way { OnFoot, ByBuggy, ParkedOnIt };

// What is tapped, how he comes to it, and the ship's screen that he has seen first, if any.
using Visit = std::tuple<const char*, Way, const char*>;

std::string nameOf(const testing::TestParamInfo<Visit>& info) {
  static const char* const ways[] = {"OnFoot", "ByBuggy", "ParkedOnIt"};
  const auto [point, way, screen] = info.param;
  return std::string(point) + ways[static_cast<int>(way)] + screen;
}

// Each of the crew and the hatch, tapped by a player who comes on foot or by buggy, perhaps from one of the
// ship's screens: whatever the talk does with him, he walks or drives on afterwards, and a rider's save then
// made loads him so.
class AtTheShip : public testing::TestWithParam<Visit> {
 protected:
  AtTheShip() : game(repaired) {}

  void comeBy(Way way) {
    game.enter(BaseCamp, -3);
    game.waitSeconds(1);
    if (way == Way::OnFoot) return;
    const SaveBuggyStatus home;
    // Last left in another area, as a rider's buggy may be.
    GameManager::saveBuggyStatus.area = NormalArea1;
    GameManager::saveBuggyStatus.buggyPosition = {-3, game.plan().origin.y + home.buggyPosition.y};
    GameManager::targetBuggy->Init();
    tapWhenShown("RideButton");
    ASSERT_TRUE(GameManager::playerIsRiding());
  }

  void seeScreen(const std::string& screen) {
    ASSERT_TRUE(game.walkTo(1.5f));
    tapWhenShown("Ship" + screen);
    game.until("SpaceShipScene");
    tapWhenShown("BackButtonPush");
    game.until("Main_VYR2");
    game.waitSeconds(1);
  }

  void tapAt(const std::string& point, Way way) {
    const Object& prop = *StoryGame::interpreter().cast.at(point);
    if (way == Way::ParkedOnIt) {
      ASSERT_TRUE(game.walkTo(prop.x()));
      game.tap(game.onScreen(prop.position().xy() + Vec2{0, 1}));
    } else {
      game.tapOn(point);
    }
    // The hatch has nothing to say before the core is found.
    EXPECT_EQ(game.playOut(), point != "fuelHatch");
    game.waitSeconds(1);
  }

  void expectFreeToGo(bool riding) {
    EXPECT_EQ(GameManager::gameState, GameState::Main);
    EXPECT_EQ(GameManager::playerIsRiding(), riding);
    EXPECT_TRUE(game.player().object().active() != riding);
    const float x = game.player().object().x();
    EXPECT_TRUE(game.walkTo(x - 2));
    if (!riding) return;
    EXPECT_EQ(game.player().object().x(), GameManager::targetBuggy->object().x()) << "not in his seat";
    tapWhenShown("GetOffButton");
  }

  void tapWhenShown(const std::string& name) {
    ASSERT_TRUE(game.waitFor([&] { return game.control(name).has_value(); }, 600)) << name;
    game.waitSeconds(0.4f);
    game.tap(name);
  }

  StoryGame game;
};

TEST_P(AtTheShip, LeavesThePlayerFreeToWalkOrDriveAndSavesHimSo) {
  const auto [point, way, screen] = GetParam();
  comeBy(way);
  if (*screen) seeScreen(screen);
  tapAt(point, way);
  const bool riding = way != Way::OnFoot;
  {
    SCOPED_TRACE("after the talk");
    expectFreeToGo(riding);
  }
  // A walker's save holds nothing that the talk could leave wrong.
  if (!riding) return;
  tapWhenShown("RideButton");
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  SaveDataManager::LoadGame(SaveDataManager::DataKind::Auto);
  game.loadScene("Main_VYR2");
  game.waitSeconds(1);
  SCOPED_TRACE("after loading the autosave");
  expectFreeToGo(riding);
}

INSTANTIATE_TEST_SUITE_P(
    Story, AtTheShip,
    testing::Combine(testing::Values("gilbertAtShip", "yelenaAtShip", "anikAtShip", "fuelHatch"),
                     testing::Values(Way::OnFoot, Way::ByBuggy, Way::ParkedOnIt),
                     testing::Values("", "Upgrade", "Processing", "Chest", "Repair", "Buddy")),
    nameOf);

}  // namespace
}  // namespace VYR2::Stages
