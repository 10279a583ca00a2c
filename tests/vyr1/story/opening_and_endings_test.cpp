/*
 * Plays long stretches of the game to check the pace of the opening, the three endings that follow
 * from the player's answers, and what a new run takes over. playToTheEnd prepares a save and
 * answers the last question. expectTakeOver then goes from the title back into the field and
 * compares what is left. State passes between these steps through SaveData and the static item
 * list, so the save is filled before the story is told.
 */
#include "platform/core/clock.h"
#include "story_game.h"
#include "vyr1/items/main_status.h"
#include "vyr1/story/opening_scene.h"
#include "vyr1/world/map.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

using enum STORYKEY;
using Numbers = std::vector<int>;
using Words = std::vector<std::string>;

// A limit in steps, 100 seconds' worth, because waitFor and until count steps.
constexpr int longestScene = 100 * Time::stepsPerSecond;

// Measures on the game's clock instead of counting steps. On a timeout the expectation fails here,
// and the time spent is still returned, so the caller's comparison reports it too.
double secondsUntil(Game& game, const std::function<bool()>& condition) {
  const double begun = Time::seconds();
  EXPECT_TRUE(game.waitFor(condition, longestScene));
  return Time::seconds() - begun;
}

bool isShown(const char* name) { return static_cast<bool>(Scene::find(name)); }

TEST(Vyr1Opening, WaitsForTheBossAndThenRunsThroughItsPicturesIntoTheField) {
  StoryGame game;
  game.loadScene(OpeningScene::sceneName);
  game.waitSeconds(20);
  EXPECT_TRUE(game.shows("Boss"));
  EXPECT_FALSE(isShown("op1_kyori"));
  game.read();
  EXPECT_NEAR(secondsUntil(game, [] { return isShown("op1_energy"); }), 6, 0.2);
  game.waitSeconds(1);
  game.read();
  // Each figure is the gap since the picture before it appeared, not the time since the scene
  // began, because secondsUntil starts counting afresh at each call.
  const std::pair<const char*, double> pictures[] = {{"crew_lift_off", 10.2}, {"silent_radio", 11},
                                                     {"pursuit", 10},         {"approach", 13},
                                                     {"descent", 10},         {"landing", 9}};
  for (const auto& [picture, seconds] : pictures) {
    EXPECT_NEAR(secondsUntil(game, [name = picture] { return isShown(name); }), seconds, 0.2) << picture;
  }
  EXPECT_NEAR(secondsUntil(game, [] { return Scene::name() == baseScene; }), 17.3, 0.2);
  EXPECT_TRUE(recordedSets.all().empty());
}

TEST(Vyr1Opening, ASkipIsSavedAndASecondTapDoesNotPutItOff) {
  StoryGame game;
  game.loadScene(OpeningScene::sceneName);
  game.tapWhenShown("skip");
  game.wait(10);
  // This second skip goes straight to the scene object, ten steps into the first. The short limit
  // below leaves no room for the change of scene to start over.
  Scene::find<OpeningScene>()->skip();
  game.until(baseScene, 12);
  SaveData::ReloadSaveData();
  EXPECT_EQ(SaveData::GetString(keyOf(KEY::initScene)), baseScene);
}

// One row of the endings test: the question and the set that asks it, the button to press, the
// ending's number, its picture, and the seconds from the ending scene's start to the title.
struct Answer {
  STORYKEY question;
  int set;
  const char* button;
  int ending;
  const char* picture;
  double seconds;
};

class Vyr1Endings : public testing::TestWithParam<Answer> {};

TEST_P(Vyr1Endings, FollowFromTheAnswerAndReturnToTheTitle) {
  const Answer& answer = GetParam();
  StoryGame game({secondItai, secondItaiSelect, mapComp, mapcompSelect});
  // Ending 3 counts as reached beforehand. The rows thus show that a new ending is added behind
  // it, as in {3, 1}, and that reaching 3 again leaves {3} without a second entry.
  reachedEndings.add(3);
  game.standIn("main_a1", 5);
  tellStoryWithChoice(answer.question, answer.set);
  // read stops when the choice appears, so the answer is tapped between two reads, and the second
  // goes through the message that follows it.
  game.read();
  game.tap(answer.button);
  game.read();
  game.until(endingScene, 20);

  const double begun = Time::seconds();
  const auto thanks = [&] { return game.shows("Thank you for playing"); };
  ASSERT_TRUE(game.waitFor(thanks));
  EXPECT_TRUE(isShown(answer.picture));
  game.waitFor([&] { return !thanks(); });
  EXPECT_EQ(Scene::name(), endingScene) << "the staff roll has outgrown its clip";
  game.until("title");
  EXPECT_NEAR(Time::seconds() - begun, answer.seconds, 0.3);
  EXPECT_EQ(reachedEndings.all(), answer.ending == 3 ? Numbers{3} : (Numbers{3, answer.ending}));
}

INSTANTIATE_TEST_SUITE_P(AllThree, Vyr1Endings,
                         testing::Values(Answer{mapComp, 7, "Return", 1, "flight_home", 60.7},
                                         Answer{secondItai, 3, "Escape", 2, "escape", 45.7},
                                         Answer{mapComp, 7, "Remain", 3, "remain", 45.7}));

// A run with something of every kind to keep or to lose, up to the first step of the fade to its ending.
void playToTheEnd(StoryGame& game) {
  SaveData::SetInt(keyOf(KEY::hpLevel), 8);
  SaveData::SetList(keyOf(KEY::getlist), Words{"shitai,main_a9", "itemRadar,main_a4", "gun,main_d8"});
  SaveData::SetBool("warp_2", true);
  clearedGoals.add(13);
  game.standIn("main_a1", 5);
  for (const ItemId id : {ItemId::Ore, ItemId::Body, ItemId::Gun, ItemId::KirRecord})
    itemlist::of(id).Istock = 1;
  // Ore now has 1 in Istock and 5 in Sstock. The new run is expected to hold all 6 in Sstock,
  // while both of Body's stocks are lost.
  itemlist::of(ItemId::Ore).Sstock = itemlist::of(ItemId::Body).Sstock = 5;
  itemlist::save();
  tellStoryWithChoice(mapComp, MessageSet::mapComplete);
  game.read();
  game.tap("Remain");
  game.read();
}

void startFromTitle(Game& game) {
  game.loadScene("title");
  game.wait(120);
  game.tap("StartBtn");
}

// Can be called wherever the ending stands, since it first waits for the title. The opening is
// skipped and the first message must have begun before the comparison, because set arrival is
// expected among the recorded sets.
void expectTakeOver(Game& game) {
  game.until("title", longestScene);
  game.wait(120);
  game.tap("StartBtn");
  game.wait(20);
  game.tap("ContinueYesBtn");
  game.until(OpeningScene::sceneName);
  game.wait(30);
  game.tap("skip");
  game.until(baseScene);
  EXPECT_TRUE(game.waitFor(StoryGame::speaking, 120)) << "the story starts over";

  EXPECT_EQ(mainstatus::MAXHP, 8);
  EXPECT_EQ(itemlist::of(ItemId::Ore).Istock, 0);
  EXPECT_EQ(itemlist::of(ItemId::Ore).Sstock, 6);
  EXPECT_EQ(itemlist::of(ItemId::Body).have(), 0);
  EXPECT_TRUE(itemlist::held(ItemId::Gun));
  EXPECT_FALSE(itemlist::held(ItemId::KirRecord));
  // The body is gone from the finds, and the other two stand in a different order from the one
  // playToTheEnd saved.
  EXPECT_EQ(SaveData::GetList<std::string>(keyOf(KEY::getlist)), (Words{"gun,main_d8", "itemRadar,main_a4"}));
  EXPECT_FALSE(SaveData::ContainsKey("warp_2"));
  EXPECT_TRUE(clearedGoals.all().empty());
  EXPECT_EQ(recordedSets.all(), Numbers{MessageSet::arrival});
  EXPECT_EQ(reachedEndings.all(), Numbers{3});
  EXPECT_EQ(map::mapcompletion(), 0);
}

TEST(Vyr1CarryOver, ANewRunKeepsLevelsAndItems) {
  StoryGame game({mapComp, mapcompSelect});
  playToTheEnd(game);
  expectTakeOver(game);
}

class Vyr1InterruptedEnding : public testing::TestWithParam<int> {};

TEST_P(Vyr1InterruptedEnding, IsPlayedAgainAndLosesNothing) {
  // The first run is played and closed in a process of its own, so the second game has only the
  // save to go by, not static state left in memory.
  inOwnProcess([] {
    StoryGame game({mapComp, mapcompSelect});
    playToTheEnd(game);
    game.wait(GetParam());
    game.quit();
  });
  Game game({.english = true});
  startFromTitle(game);
  game.until(endingScene);
  expectTakeOver(game);
}

// The number is how many steps pass before the game is closed, 0 being straight after the last
// message has been read.
INSTANTIATE_TEST_SUITE_P(ClosedDuringTheFadeOrTheRoll, Vyr1InterruptedEnding, testing::Values(0, 1200));

TEST(Vyr1CarryOver, AnUnknownEndingLeadsBackToTheTitle) {
  StoryGame game;
  // No answer leads to an ending numbered 7. The scene must give way to the title almost at once
  // and leave neither a reached ending nor a scene to start in.
  saveEndingReached(Ending(7));
  game.loadScene(endingScene);
  game.until("title", 5);
  EXPECT_FALSE(SaveData::ContainsKey(keyOf(KEY::initScene)));
  EXPECT_TRUE(reachedEndings.all().empty());
}

}  // namespace
}  // namespace VYR1
