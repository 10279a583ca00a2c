/*
 * Drives story messages through the real window by taps and checks which set is told, what it
 * records and who has control afterwards. The steps given to StoryGame are those still open; a
 * test then triggers one by tellStory, a scene or a find, and read() taps it through and gives the
 * set's number, or 0 if none came. A step counts as done only once its last line is passed, so
 * several tests cut a message short and look at checkStory. Further tests cover the record log's
 * dates and the developer's keys.
 */
#include "common/system_script.h"
#include "platform/ui/label.h"
#include "story_game.h"
#include "vyr1/story/record_log.h"
#include "vyr1/story/terminal.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

using enum STORYKEY;
using Numbers = std::vector<int>;

TEST(StoryMessages, EverySetHasItsLinesInBothLanguagesAndFitsTheWindow) {
  // Entry set - 1 belongs to a set: set 3 has lineCounts[2], six lines.
  const size_t lineCounts[] = {2, 2, 6, 6, 3, 2, 1, 1, 4, 1, 2, 2, 2, 1,
                               2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 6};
  StoryGame game;
  game.standIn(baseScene, 9);
  Label& label = *Message::instance->textObject;
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = language;
    for (int set = 1; set <= 28; ++set) {
      EXPECT_EQ(MessageList::lines(set).size(), lineCounts[set - 1]) << set;
      for (const std::string& line : MessageList::lines(set)) {
        // The window's own label does the measuring, so its real width and font decide where a
        // line wraps.
        label.text = line;
        EXPECT_LE(label.block().lines, 2) << line;
        // English lines must be pure ASCII, while a Japanese one needs at least one other byte;
        // text left in the wrong language fails either way.
        EXPECT_EQ(std::ranges::all_of(line, isascii), inEnglish()) << line;
      }
    }
  }
  // The numbers just outside 1 to 28 give no lines instead of failing.
  EXPECT_TRUE(MessageList::lines(0).empty());
  EXPECT_TRUE(MessageList::lines(29).empty());
}

TEST(StoryMessages, TappingThroughPressesNeitherAFieldButtonNorAnAnswer) {
  StoryGame game({firstKillEnemy, mapComp, mapcompSelect});
  game.standIn(baseScene, 0);
  game.waitSeconds(1);
  // Taken before the message starts, so that the taps land exactly where the button lies beneath
  // it.
  const Vec2 chest = game.control("Souko").value().tapPoint;
  tellStory(firstKillEnemy, 10);
  ASSERT_TRUE(game.awaitMessage());
  while (game.speaking()) game.tap(chest);
  game.tap(chest);  // one more, a moment after the last line
  game.waitSeconds(1);
  ASSERT_EQ(Scene::name(), baseScene);

  tellStoryWithChoice(mapComp, MessageSet::mapComplete);
  ASSERT_TRUE(game.awaitMessage());
  // Where an answer will appear. The eight taps come too early to choose it; the same tap must
  // work once the question stands.
  const Vec2 onReturn{413, 300};
  for (int taps = 0; taps < 8; ++taps) game.tap(onReturn);
  ASSERT_TRUE(game.waitFor([&] { return game.asking(); }, 60));
  game.tap(onReturn);
  EXPECT_EQ(SetStory::messageNumber, MessageSet::goHome);
}

TEST(StoryMessages, ATapCompletesALineTheNextMovesOnAndOnlyTheEndCounts) {
  StoryGame game({openingAfter});
  game.loadScene(baseScene);
  ASSERT_TRUE(game.awaitMessage());
  const Lines lines = MessageList::lines(MessageSet::arrival);
  const Label& label = *Message::instance->textObject;
  EXPECT_FALSE(playerInControl());
  // Zero or more means that the line is still being typed; a negative number shows it whole.
  EXPECT_GE(label.visibleCharacters, 0);
  game.tapOn();
  EXPECT_EQ(label.text, lines[0]);
  EXPECT_LT(label.visibleCharacters, 0);
  game.tapOn();
  EXPECT_EQ(label.text, lines[1]);
  EXPECT_FALSE(SetStory::checkStory(openingAfter));

  // Leaves in the middle of the second line, so the step is still open and the scene has to tell
  // it again.
  game.loadScene(baseScene);
  EXPECT_EQ(game.read(), MessageSet::arrival) << "a message that was cut off comes again";
  EXPECT_TRUE(playerInControl());
  EXPECT_EQ(recordedSets.all(), Numbers{MessageSet::arrival});
  game.loadScene(baseScene);
  EXPECT_EQ(game.read(), 0);
}

TEST(StoryMessages, EachKindOfPlaceIsRemarkedOnOnce) {
  StoryGame game({firstColdArea, firstHotArea, firstIsekiArea});
  // A 0 stands for a visit without remark: main_d1 is silent because main_a7 already used up the
  // remark for its kind.
  const std::pair<const char*, int> visits[] = {{"main_a1", 0},  {"main_a7", 11}, {"main_d1", 0},
                                                {"main_c5", 12}, {"main_b4", 0},  {"main_d3", 13},
                                                {"main_a6", 0}};
  for (const auto& [scene, set] : visits) {
    game.standIn(scene, -5);
    EXPECT_EQ(game.read(), set) << scene;
  }
  EXPECT_EQ(clearedGoals.all(), Numbers{21});
}

TEST(StoryMessages, AMessageClosesTheTerminalAndHandsARiderBackHisBuggy) {
  StoryGame game({firstKillEnemy});
  game.rideIn("main_a1", 5);
  tellStory(firstKillEnemy, 10);
  // Opened after the story was triggered but before its message shows, so the message finds the
  // terminal in its way.
  tanmatu::instance->self();
  ASSERT_TRUE(game.awaitMessage());
  EXPECT_FALSE(tanmatu::instance->selfflag);
  EXPECT_EQ(buggyMode(), BuggyMode::Locked);
  game.read();
  EXPECT_TRUE(playerRides());
  EXPECT_EQ(buggyMode(), BuggyMode::Driven);

  tanmatu::instance->self();
  game.tapWhenShown("selfClose");
  EXPECT_TRUE(playerInControl()) << "the forced close left its mark behind";
}

TEST(StoryMessages, AStepThatIsOverDoesNotDisturbTheMessageUnderWay) {
  StoryGame game({firstLookBuggy});
  game.standIn("main_a1", 5);
  tellStory(firstLookBuggy, 18);
  // This step is missing from the constructor's list and so is already over; it must neither
  // replace set 18 nor clear a goal.
  tellStory(firstKillEnemy, 10);
  EXPECT_EQ(game.read(), 18);
  EXPECT_TRUE(SetStory::checkStory(firstLookBuggy));
  EXPECT_EQ(clearedGoals.all(), Numbers{24});
}

TEST(StoryMessages, ALaterMessageReplacesTheOneThatIsBeingTyped) {
  StoryGame game({firstKillEnemy, firstGetBluejelly}, {.english = false});
  game.standIn("main_a1", 5);
  tellStory(firstKillEnemy, 10);
  // Long enough for the first message to be partly typed when the second arrives.
  game.wait(30);
  tellStory(firstGetBluejelly, 25);
  game.wait(48);
  // The count may only grow until it turns negative at the end of the line. A first typewriter
  // still running would set it back, say from 12 to 5.
  for (int shown = 0; Message::instance->textObject->visibleCharacters >= 0; game.wait(1)) {
    ASSERT_GE(Message::instance->textObject->visibleCharacters, shown) << "two typewriters are at work";
    shown = Message::instance->textObject->visibleCharacters;
  }
  EXPECT_EQ(game.read(), 25);
  // The replaced message was never read to its end, so its step stays open.
  EXPECT_FALSE(SetStory::checkStory(firstKillEnemy));
  EXPECT_TRUE(playerInControl());
}

TEST(StoryMessages, DeathCutsAMessageShortWithoutAdvancingTheStory) {
  StoryGame game({firstKillEnemy});
  game.standIn("main_a1", 5);
  tellStory(firstKillEnemy, 10);
  ASSERT_TRUE(game.awaitMessage());
  // Zero health sets off the death; the window then has to close without a tap, and the later tap
  // must not finish the step.
  HP::hp = 0;
  EXPECT_TRUE(game.waitFor([] { return !StoryGame::speaking(); }, 600));
  game.tapOn();
  EXPECT_FALSE(SetStory::checkStory(firstKillEnemy));
  EXPECT_FALSE(playerInControl());
}

// Two records in the order found, with the set that each find should tell.
struct Finds {
  ItemId first, second;
  int firstSet, secondSet;
};

class CrewRecords : public testing::TestWithParam<Finds> {};

TEST_P(CrewRecords, TellOfEachDeathOnceAndThenAskWhetherToGoOn) {
  const auto [first, second, firstSet, secondSet] = GetParam();
  StoryGame game({firstItai, secondItai, secondItaiSelect});
  game.standIn("main_a1", 5);
  game.findRecord(first);
  EXPECT_EQ(game.read(), firstSet);
  game.findRecord(second);
  EXPECT_EQ(game.read(), secondSet);
  // The question follows the second message only after one more tap.
  game.tapOn();
  ASSERT_TRUE(game.asking());
  game.tap("Continue");
  EXPECT_EQ(game.read(), MessageSet::carryOn);
  EXPECT_TRUE(playerInControl());
  // The parentheses keep the macro from splitting the braces at their comma. The goals come out
  // the same in either order of finding.
  EXPECT_EQ(clearedGoals.all(), (Numbers{13, 14}));
  EXPECT_EQ(recordedSets.all(), (Numbers{firstSet, secondSet, MessageSet::carryOn}));

  // Both steps are over by now, so a repeated find tells nothing and asks nothing.
  game.findRecord(first);
  EXPECT_EQ(game.read(), 0);
  EXPECT_FALSE(Message::selectflag);
}

// What is told depends on the order: the same record gives set 2 when found first and 3 when found
// second.
INSTANTIATE_TEST_SUITE_P(EitherOrder, CrewRecords,
                         testing::Values(Finds{ItemId::KirRecord, ItemId::DennisRecord, 2, 4},
                                         Finds{ItemId::DennisRecord, ItemId::KirRecord, 27, 3}));

TEST(StoryMessages, CollectingABodyOpensItsRecordAndTellsOfIt) {
  StoryGame game({firstItai});
  // The walk to the body and its record take time, in which the player must not die.
  game.keepAlive();
  game.standIn("main_a9", 46);
  game.tapWhenShown("Collect");
  game.tapWhenShown("closeRecord");
  EXPECT_EQ(game.read(), MessageSet::kirFirst);
  EXPECT_TRUE(playerInControl());
}

TEST(RecordLog, KeepsPaceWithTheCalendarAndSurvivesDamagedDates) {
  StoryGame game({}, {.english = false});
  RecordLog::add(1);
  // Six days on from 24 February 2091, a year with 28 days in that month, is 2 March.
  game.skipClock(6 * 24 * 60 * 60);
  RecordLog::add(1);
  RecordLog::add(10);
  EXPECT_EQ(RecordLog::entries().at(0).date, "2091/2/24");
  EXPECT_EQ(RecordLog::entries().at(1).date, "2091/3/2");

  // Drops the stored English dates and spoils the start time, with a month 13 and a day that is no
  // number. The older entry must then show an empty date, and the new one is dated as on the first
  // day.
  SaveData::Remove(keyOf(KEY::kirokuTimeListEn));
  SaveData::SetString(keyOf(KEY::startTime), "2026/13/x");
  RecordLog::add(11);
  SystemScript::language = SystemScript::English;
  // Asserted, since the lines below would index past the end of a shorter list.
  ASSERT_EQ(RecordLog::entries().size(), 3u);
  EXPECT_EQ(RecordLog::entries()[1].date, "");
  EXPECT_EQ(RecordLog::entries()[2].date, "2/24/2091");
}

class StoryKeys : public testing::TestWithParam<bool> {};

// The parameter is both the debug setting and the expected answer: the same keys must work with it
// and do nothing without it.
TEST_P(StoryKeys, WorkOnlyForADeveloper) {
  StoryGame game({}, {.debug = GetParam()});
  game.standIn("main_a1", 5);
  game.key("F3");
  game.wait(90);
  EXPECT_EQ(game.shows("キール"), GetParam());
  game.key("S");
  EXPECT_EQ(game.awaitMessage(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(DebugOrNot, StoryKeys, testing::Bool());

}  // namespace
}  // namespace VYR1
