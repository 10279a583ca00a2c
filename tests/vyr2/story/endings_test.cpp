/*
 * Plays the story from a launch or a defeat through its ending and on to the title. One suite
 * launches from the camp with different flags, another lets a chip fell the player beside each of
 * three companions, and a single test watches the captions during the credits. expectEnding takes
 * over once the ending scene has loaded, so whatever is to be observed during the ending has to be
 * hooked in before that call.
 */
#include <set>

#include "common/save_data.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "scenes/vyr2/actors/shots.h"
#include "story_stages.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"

namespace VYR2::Stages {
namespace {

struct Launch {
  std::string name;
  Flags flags;
  Ending ending;
  std::string says;
};

const Flags yelenaBuried{DEAD_YELENA, PLAY_YELENA_DEADEVENT};
// ANGRY_GILBERT decides the ending only while Gilbert lives: with yelenaBuried it gives End4, but
// adding DEAD_GILBERT turns the same launch into End3.
const Launch launches[] = {
    {"fourReturn", {HELP_WHITEWOMAN}, Ending::End1, "よにん"},
    {"stowaway", {}, Ending::End2, "52キロ"},
    {"emptySeat", {HELP_WHITEWOMAN, DEAD_ANIK}, Ending::End3, "荷物は、僕が"},
    {"angerDiesWithHim", yelenaBuried + Flags{ANGRY_GILBERT, DEAD_GILBERT}, Ending::End3,
     "冗談を言っていました"},
    {"leftBehind", yelenaBuried + Flags{ANGRY_GILBERT}, Ending::End4, "オカエリ、ゴシュジン"},
    {"alone", yelenaBuried + Flags{DEAD_GILBERT, DEAD_ANIK}, Ending::End5, "誰も探しに来ない"},
};

// The ending scene must already be loaded. The saved list is compared whole, so a second entry
// beside the expected one fails too.
void expectEnding(StoryGame& game, Ending ending) {
  ASSERT_EQ(Scene::name(), "EndingScene_VYR2");
  ASSERT_TRUE(game.playOut());
  game.until("title");
  EXPECT_EQ(SaveData::GetList<int>("KEY_CLEARENDING_VYR2"), std::vector{static_cast<int>(ending)});
}

class StoryLaunch : public testing::TestWithParam<Launch> {};

TEST_P(StoryLaunch, LeadsThroughItsEndingToTheTitle) {
  StoryGame game(escaped + GetParam().flags);
  game.enter(BaseCamp, 12);
  ItemManager::AddToolItem(ItemList::HighEnergy, 1);
  const bool bringsRemains = GetParam().name != "angerDiesWithHim";
  if (bringsRemains) ItemManager::AddBagItem(ItemList::Itai, 1);
  game.tapOn("fuelHatch");
  ASSERT_TRUE(game.playOut({0}));
  expectEnding(game, GetParam().ending);
  EXPECT_TRUE(SaveDataManager::hasSnapshot(SaveDataManager::DataKind::Continue));
  EXPECT_TRUE(game.heard(GetParam().says));
  // The line needs both the item and an ending up to End3, which relies on the order of the enum.
  // leftBehind carries the item but reaches End4, so there the line must not be heard.
  EXPECT_EQ(game.heard("故郷の土"), bringsRemains && GetParam().ending <= Ending::End3);
  EXPECT_EQ(DeviceController::CheckGoalClear(ClearConditionList::EscapePlanet),
            GetParam().ending != Ending::End4);
}

INSTANTIATE_TEST_SUITE_P(, StoryLaunch, testing::ValuesIn(launches),
                         [](const auto& test) { return test.param.name; });

class StoryHijack : public testing::TestWithParam<Buddy> {};

TEST_P(StoryHijack, AChipThatFellsHimBeforeACompanionMakesHimTheNextGuard) {
  StoryGame game(repaired, GetParam());
  game.enter(RuinArea2);
  GameManager::life = 1;
  game.walkTo(Scene::find("enemy_RuinArea2_chip_1")->x());
  ASSERT_TRUE(game.waitFor([] { return GameManager::gameState != GameState::Main; }));
  ASSERT_TRUE(game.playOut());
  bool shotLanded = false;
  // Set only after the first scene has played out, so just the shots of the ending count. The
  // result is latched because each look sees only what exists at that step.
  game.afterEachStep = [&, hit = bulletHitTemplate().name + "(Clone)"] {
    shotLanded |= static_cast<bool>(Scene::find(hit));
  };
  expectEnding(game, Ending::End6);
  EXPECT_TRUE(shotLanded);
  EXPECT_EQ(game.heard("その銃"), GetParam() == Buddy::Gilbert);
  EXPECT_EQ(game.heard("心拍"), GetParam() == Buddy::Yelena);
  EXPECT_EQ(game.heard("僕が運ぶ"), GetParam() == Buddy::Anik);
}

// The planet's picture is 480 wide, its disc 340 across and its air a little more.
float nearestTo(Vec2 point, const Rect& box) {
  // Clamping gives the box's closest point, or the point itself when it lies inside, for a
  // distance of 0. From (13, 8) to a box spanning (0, 0) to (10, 4) the closest is (10, 4), 5
  // away.
  const Vec2 nearest{std::clamp(point.x, box.x, box.max().x), std::clamp(point.y, box.y, box.max().y)};
  return (nearest - point).length();
}

TEST(StoryCredits, RollClearOfThePlanet) {
  // A fraction of the picture's width, so it follows the scale: a planet drawn 240 wide gets a
  // radius of 95.
  constexpr float airRadius = 190.f / 480;
  StoryGame game(escaped);
  game.enter(BaseCamp, 12);
  ItemManager::AddToolItem(ItemList::HighEnergy, 1);
  game.tapOn("fuelHatch");
  ASSERT_TRUE(game.playOut({0}));
  std::set<std::string> cards;
  game.afterEachStep = [&] {
    const Ref<Label> caption = Scene::find<Label>("Caption");
    const Ref<Object> planet = Scene::find("planetAstern");
    if (!caption || !planet || !planet->active() || caption->text.empty() || caption->color.a <= 0) return;
    const Rect picture = onScreen(game, planet->get<Sprite>()->bounds());
    const Rect text = onScreen(caption->object(), Rect::around({}, caption->block().size));
    if (nearestTo(picture.centre(), text) < picture.w * airRadius) cards.insert(caption->text);
  };
  expectEnding(game, Ending::End2);
  EXPECT_EQ(cards, std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, StoryHijack, testing::Values(Buddy::Gilbert, Buddy::Yelena, Buddy::Anik),
                         [](const auto& test) { return std::string(enumName(test.param)); });

}  // namespace
}  // namespace VYR2::Stages
