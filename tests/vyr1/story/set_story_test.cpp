/*
 * Checks which message a load of the base scene brings up for a given save. Each case sets finds,
 * untold story keys or recorded sets, loads the scene and calls StoryGame::read, which returns the
 * set's number, or 0 when nobody speaks in time.
 */
#include "story_game.h"

namespace VYR1 {
namespace {

using enum STORYKEY;

void haveTaken(std::vector<std::string> finds) { SaveData::SetList(keyOf(KEY::getlist), finds); }

TEST(SceneStart, WhatWasLeftUnreadOrUnansweredComesBackWithTheScene) {
  StoryGame game({secondItai, secondItaiSelect, itaiGiveNoppo});
  const auto comesBack = [&] {
    game.loadScene(baseScene);
    return game.read();
  };
  haveTaken({"gun,main_d8", "shitai,main_d10"});
  EXPECT_EQ(comesBack(), MessageSet::dennisFirst);
  EXPECT_EQ(comesBack(), 0);

  // Recording the set without reading it stands for a message left unread, so the next load has to
  // tell it.
  recordedSets.add(MessageSet::kirTaken);
  EXPECT_EQ(comesBack(), MessageSet::kirTaken);

  haveTaken({"shitai,main_d10", "shitai,main_a9"});
  // read stops at the choice and leaves it unanswered, so the second load must ask the same
  // question again.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(comesBack(), MessageSet::bothFound);
    EXPECT_TRUE(game.asking());
  }
  game.tap("Continue");
  game.read();
  SaveData::Remove(StoryKeyHelper::getKey(mapcompSelect));
  EXPECT_EQ(comesBack(), MessageSet::mapComplete);
  EXPECT_TRUE(game.control("Remain"));
  EXPECT_FALSE(recordedSets.has(MessageSet::mapComplete));
}

TEST(SceneStart, AQuestionLeftOpenComesBackInItsOwnWordsAndTheFirstBodyWaits) {
  StoryGame game({secondItaiSelect});
  haveTaken({"shitai,main_a9", "shitai,main_d10"});
  game.loadScene(baseScene);
  game.waitSeconds(2);
  for (int taps = 0; game.speaking() && !game.asking() && taps < 100; ++taps) game.tapOn();
  ASSERT_TRUE(game.asking());
  EXPECT_TRUE(game.shows("...So. What now?"));
  EXPECT_FALSE(recordedSets.has(MessageSet::dennisFirst));

  game.tap("Continue");
  // The answer brings its own message at once, but the first body's message waits for the next
  // load.
  EXPECT_EQ(game.read(), MessageSet::carryOn);
  game.loadScene(baseScene);
  EXPECT_EQ(game.read(), MessageSet::dennisFirst);
  EXPECT_FALSE(game.asking());
}

// Both ask through the one story key, so asked together the second would take the first's words and buttons.
TEST(SceneStart, OfTwoOpenQuestionsEachStartAsksOneAndTheOtherWaits) {
  StoryGame game({secondItaiSelect, mapcompSelect});
  for (int launch = 0; launch < 2; ++launch) {
    game.loadScene(baseScene);
    EXPECT_EQ(game.read(), MessageSet::bothFound);
    EXPECT_TRUE(game.control("Continue"));
  }
  game.tap("Continue");
  EXPECT_EQ(game.read(), MessageSet::carryOn);
  // Zero shows that the other question does not follow in the same visit.
  EXPECT_EQ(game.read(), 0);
  game.loadScene(baseScene);
  EXPECT_EQ(game.read(), MessageSet::mapComplete);
  EXPECT_TRUE(game.control("Remain"));
}

}  // namespace
}  // namespace VYR1
