/*
 * Walks the player into the places that set off story messages and checks which set is told. Each
 * row of the table names a step, what he carries, where he starts and how far he walks. The save
 * and the bag are prepared before the scene opens. A separate test covers a message that comes
 * without a walk.
 */
#include "support/vyr1_game.h"
#include "vyr1/items/item_table.h"
#include "vyr1/story/message.h"
#include "vyr1/story/set_story.h"

namespace VYR1 {
namespace {

struct Trigger {
  STORYKEY step;
  std::vector<ItemId> bag;
  const char* scene;
  float from, to;
  int messageSet;  // 0 if nothing is told
};

using enum ItemId;

const Trigger triggers[] = {
    {STORYKEY::firstIsekiArea, {}, "main_a5", -6, 27, 13},
    {STORYKEY::firstLookiBM, {}, "main_a6", -6, 7, 14},
    {STORYKEY::firstLookiBM, {KirRecord}, "main_a6", -6, 7, 15},
    {STORYKEY::firstNoppoDamage, {}, "main_d8", 41, 25, 16},
    {STORYKEY::firstNoppoDamage, {DennisRecord}, "main_b6", 42, 25, 17},
    {STORYKEY::firstLookBuggy, {}, "main_b5", 13, 10, 18},
    {STORYKEY::firstReleaseWarp, {}, "main2", 9, 12, 19},
    {STORYKEY::firstKillEnemy, {}, "main_a2", -6, 0.5f, 10},
    {STORYKEY::itaiGiveNoppo, {Body, DennisRecord}, "main_b6", 26, 22.3f, 20},
    {STORYKEY::itaiGiveNoppo, {Body, KirRecord}, "main_b6", 26, 22.3f, 21},
    {STORYKEY::itaiBackShip, {Body, KirRecord}, "main2", 9, 4, 23},
    {STORYKEY::itaiBackShip, {Body, DennisRecord}, "main2", 9, 4, 24},
    {STORYKEY::itaiBackShip, {KirRecord}, "main2", 9, 4, 22},  // after the hand-over
    {STORYKEY::itaiBackShip, {KirRecord}, "main2", 9, 4, 0},
    {STORYKEY::itaiBackShip, {Body, KirRecord, DennisRecord}, "main2", 9, 4, 0},
};

class Vyr1StoryTrigger : public testing::TestWithParam<Trigger> {};

TEST_P(Vyr1StoryTrigger, TellsItsMessageOnlyOnceThePlayerHasComeThere) {
  const Trigger& trigger = GetParam();
  Vyr1Game game;
  SaveData::Remove(StoryKeyHelper::getKey(trigger.step));
  // Two rows for itaiBackShip carry the same bag and walk the same way; this flag alone makes one
  // tell set 22 and the other nothing.
  SaveData::SetBool(StoryKeyHelper::getKey(STORYKEY::itaiGiveNoppo), trigger.messageSet == 22);
  for (const ItemId id : trigger.bag) itemlist::of(id).Istock = 1;
  itemlist::save();
  game.standIn(trigger.scene, trigger.from);
  game.keepAlive();
  // Nothing may be told at the start, or the walk would not be what set the message off.
  EXPECT_EQ(SetStory::messageNumber, 0);

  game.walkTo(trigger.to);
  // Rows with set 0 wait out the whole 900 and pass if nothing came up.
  EXPECT_EQ(game.waitFor([] { return Message::instance->showing(); }, 900), trigger.messageSet != 0);
  EXPECT_EQ(SetStory::messageNumber, trigger.messageSet);
}

INSTANTIATE_TEST_SUITE_P(, Vyr1StoryTrigger, testing::ValuesIn(triggers));

TEST(Vyr1HandOverStory, ComesAtTheNextSceneIfItNeverBegan) {
  Vyr1Game game;
  SaveData::Remove(StoryKeyHelper::getKey(STORYKEY::itaiGiveNoppo));
  SaveData::SetBool("noppo_main_d8", true);
  // No walk follows: with the step removed from the save, opening the scene has to be enough.
  game.resume();
  EXPECT_TRUE(game.waitFor([] { return Message::instance->showing(); }, 90));
  EXPECT_EQ(Message::skey, STORYKEY::itaiGiveNoppo);
}

}  // namespace

}  // namespace VYR1
