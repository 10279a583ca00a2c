/*
 * Reaches the story's scenes by tapping, walking or arriving, and checks the flags they set, the
 * lines they speak and that the player can move again afterwards. The flag sets form a trunk in
 * which a later stage is built from an earlier one, and a test picks the stage just before its
 * scene. A StoryGame starts from those flags, enter brings the player into an area and playOut
 * runs the scene with the given answers. Single tests cover what a table row cannot express, such
 * as leaving an area, fights, riding and the way to an ending.
 */
#include "common/fade.h"
#include "common/save_data.h"
#include "scenes/vyr2/actors/shots.h"
#include "support/vyr2_story_game.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_point.h"

// Each event of the main scene, reached as a player reaches it.
namespace VYR2 {
namespace {

using enum EventFlagList;
using enum AreaList;

// Works on a copy and sorts it, so sums compare equal whatever the order of their parts.
// Duplicates stay: a flag already in the first list and added again appears twice, so a row's sets
// should name only flags that are new.
Flags operator+(Flags flags, const Flags& more) {
  flags.insert(flags.end(), more.begin(), more.end());
  std::ranges::sort(flags);
  return flags;
}

// The stages of the story's trunk.
const Flags surveyed{FIRST_TAKE_FOOD, FIRST_HALFBATTERY};
// These constants are initialised from top to bottom, so a stage has to stand below the ones it is
// built from.
const Flags searching = surveyed + Flags{COULDNOT_FIND_ANIK, BIG_OCTOPUS_COUNT};
// Kept apart from the trunk because two scenes, the homecoming and the burial, set just these
// three flags.
const Flags carriedHome{TAKE_BUDDY_PERMISSION, SHOULD_REPAIR_SPACESHIP, BACK_CAMP_WITH_ANIK};
const Flags repairing = searching + Flags{FIND_ANIK} + carriedHome;
const Flags repaired = repairing + Flags{REVIVAL_ANIK, PLAY_ANIK_REVIVALEVENT, REPAIRED_SPACESHIP};
const Flags opened = repaired + Flags{RUBBLE_EVENT_FLAG, BROKEN_RUBBLE};
const Flags below = opened + Flags{FIRST_VISIT_UNDERGROUND};
const Flags fleeing = below + Flags{KILL_WHITENONHEAD};
const Flags escaped = fleeing + Flags{BROKEN_UNDERGROUND};
const Flags inVillage = repairing + Flags{FIRST_VISIT_MONSTERVILLAGE};
// Includes PLAY_YELENA_DEADEVENT, since with DEAD_YELENA alone an arrival at the camp would first
// play the scene that sets it.
const Flags grudge = repairing + Flags{DEAD_YELENA, PLAY_YELENA_DEADEVENT, ANGRY_GILBERT};

struct Case {
  std::string name;
  AreaList area;
  Flags before;
  // How it starts: by a tap on a prop, by walking up to one, or else on arrival.
  std::string tap, reach;
  Buddy buddy = Buddy::None;
  std::vector<int> answers;
  // Exactly the flags that are added to before; left empty, the scene must change none.
  Flags sets;
  std::string says;
};

// Designated initialisers have to follow the order of the members, so buddy comes after tap and
// reach. Some rows are pairs that differ in one condition: the rubble breaks only with Gilbert
// along, and HELP_WHITEWOMAN keeps him from being buried in the cave-in. Others chain two scenes
// on one arrival, as excuseThenAnikWakes does, where answer 1 adds ANGRY_GILBERT and Anik's waking
// follows.
const Case cases[] = {
    {.name = "missing",
     .area = BaseCamp,
     .before = surveyed,
     .sets = {COULDNOT_FIND_ANIK, BIG_OCTOPUS_COUNT}},
    {.name = "carriedHome",
     .area = BaseCamp,
     .before = searching + Flags{FIND_ANIK},
     .sets = carriedHome,
     .says = "30%"},
    {.name = "burial",
     .area = BaseCamp,
     .before = searching + Flags{FIND_ANIK, DEAD_ANIK},
     .sets = carriedHome,
     .says = "3人で帰る"},
    {.name = "apology",
     .area = BaseCamp,
     .before = repairing + Flags{DEAD_YELENA},
     .answers = {0},
     .sets = {PLAY_YELENA_DEADEVENT},
     .says = "ハッチ"},
    {.name = "excuseThenAnikWakes",
     .area = BaseCamp,
     .before = repairing + Flags{DEAD_YELENA, REVIVAL_ANIK},
     .answers = {1},
     .sets = {PLAY_YELENA_DEADEVENT, ANGRY_GILBERT, PLAY_ANIK_REVIVALEVENT},
     .says = "エレーナは？"},
    {.name = "nobodyToAsk",
     .area = BaseCamp,
     .before = escaped + Flags{DEAD_YELENA, DEAD_GILBERT},
     .sets = {PLAY_YELENA_DEADEVENT}},
    {.name = "anikWakes",
     .area = BaseCamp,
     .before = repairing + Flags{REVIVAL_ANIK},
     .sets = {PLAY_ANIK_REVIVALEVENT}},
    {.name = "lateAftermathThenGlasses",
     .area = BaseCamp,
     .before = fleeing,
     .buddy = Buddy::Yelena,
     .answers = {0},
     .sets = {DEAD_YELENA, DEAD_YELENA_UNDERGROUND, BROKEN_UNDERGROUND, PLAY_YELENA_DEADEVENT},
     .says = "眼鏡"},
    {.name = "yelenaHints",
     .area = BaseCamp,
     .before = repairing + Flags{CANNOT_THROUGH_MAGMA},
     .tap = "yelenaAtShip",
     .says = "甲殻が30個"},
    {.name = "grudgeKept", .area = BaseCamp, .before = grudge, .tap = "yelenaGrave", .answers = {1}},
    {.name = "whiteWoman",
     .area = NormalArea13,
     .before = surveyed,
     .reach = "womanOnPlain",
     .sets = {FIRST_LOOK_WHITEWOMAN}},
    {.name = "anikAlive",
     .area = PoisonAArea8,
     .before = searching,
     .reach = "anikFound",
     .sets = {FIND_ANIK},
     .says = "息はある"},
    {.name = "anikDead",
     .area = PoisonAArea8,
     .before = searching + Flags{DEAD_ANIK},
     .reach = "anikFound",
     .sets = {FIND_ANIK},
     .says = "水筒"},
    {.name = "stayClose", .area = RuinArea1, .before = repairing, .buddy = Buddy::Gilbert, .says = "赤い旗"},
    {.name = "magma",
     .area = VolcanoArea9,
     .before = repairing,
     .reach = "eastMagmaBank",
     .sets = {CANNOT_THROUGH_MAGMA}},
    {.name = "cairn", .area = IceArea7, .before = repairing, .tap = "cairn", .says = "キール"},
    {.name = "village", .area = MonsterVillage, .before = repairing, .sets = {FIRST_VISIT_MONSTERVILLAGE}},
    {.name = "wreck",
     .area = MonsterVillage,
     .before = inVillage,
     .tap = "wreck",
     .sets = {LOOK_ROCKETPARTS}},
    {.name = "houseFirst",
     .area = MonsterVillage,
     .before = inVillage,
     .tap = "monochiri",
     .says = "ゴシュジンの家"},
    {.name = "theWord",
     .area = MonsterVillage,
     .before = inVillage + Flags{LOOK_ROCKETPARTS},
     .tap = "monochiri",
     .sets = {FIRST_TALK_MONOCHIRI}},
    {.name = "shipFirst", .area = RuinArea1, .before = repairing, .tap = "rubble", .says = "船が先"},
    {.name = "heave", .area = RuinArea1, .before = repaired, .tap = "rubble", .sets = {RUBBLE_EVENT_FLAG}},
    {.name = "keystone",
     .area = RuinArea1,
     .before = repaired,
     .tap = "rubble",
     .buddy = Buddy::Gilbert,
     .sets = {RUBBLE_EVENT_FLAG, BROKEN_RUBBLE}},
    {.name = "descent",
     .area = UnderGroundArea1,
     .before = opened,
     .buddy = Buddy::Anik,
     .sets = {FIRST_VISIT_UNDERGROUND},
     .says = "注意書き"},
    {.name = "pillarShut", .area = UnderGroundArea3, .before = below, .tap = "pillarTap", .says = "北の森"},
    {.name = "pillarOpened",
     .area = UnderGroundArea3,
     .before = below + Flags{FIRST_TALK_MONOCHIRI},
     .tap = "pillarTap",
     .answers = {0},
     .sets = {HELP_WHITEWOMAN}},
    {.name = "tremor", .area = UnderGroundArea3, .before = fleeing, .says = "最後の機会"},
    {.name = "escapeAlone", .area = RuinArea1, .before = fleeing, .sets = {BROKEN_UNDERGROUND}},
    {.name = "motherHolds",
     .area = RuinArea1,
     .before = fleeing + Flags{HELP_WHITEWOMAN},
     .buddy = Buddy::Gilbert,
     .sets = {BROKEN_UNDERGROUND}},
    {.name = "gilbertBuried",
     .area = RuinArea1,
     .before = fleeing,
     .buddy = Buddy::Gilbert,
     .sets = {DEAD_GILBERT, DEAD_GILBERT_UNDERGROUND, BROKEN_UNDERGROUND}},
    {.name = "anikBuried",
     .area = RuinArea1,
     .before = fleeing,
     .buddy = Buddy::Anik,
     .sets = {DEAD_ANIK, DEAD_ANIK_UNDERGROUND, BROKEN_UNDERGROUND}},
    {.name = "theDeadDieOnce",
     .area = RuinArea1,
     .before = fleeing + Flags{DEAD_YELENA},
     .buddy = Buddy::Yelena,
     .sets = {BROKEN_UNDERGROUND}},
};

class StoryEvent : public testing::TestWithParam<Case> {};

TEST_P(StoryEvent, SetsItsFlagsAndGivesControlBack) {
  const Case& event = GetParam();
  StoryGame game(event.before, event.buddy);
  game.enter(event.area);
  // Keeps a fight from breaking in on the walk or the scene.
  game.clearCreatures();
  if (!event.tap.empty()) game.tapOn(event.tap);
  if (!event.reach.empty()) game.walkTo(game.interpreter().cast.at(event.reach)->x());

  ASSERT_TRUE(game.playOut(event.answers));
  // Compares the complete set, so a flag set by mistake fails the row just like a missing one.
  EXPECT_EQ(game.flagsOn(), event.before + event.sets);
  EXPECT_TRUE(game.heard(event.says));
  EXPECT_EQ(game.interpreter().fade->cutoutRange, 0);
  const float x = game.player().object().x();
  // Proves that he can walk again. The step goes towards the middle, so the area's edge cannot
  // stop it: with the centre at 0, he goes from -8 to -7 and from 24 to 23. The magma row steps
  // left in either half.
  EXPECT_TRUE(game.walkTo(x + (x < game.plan().centre() && event.name != "magma" ? 1 : -1)));
}

INSTANTIATE_TEST_SUITE_P(, StoryEvent, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

TEST(Story, NobodyLeavesTheCampWithoutFood) {
  StoryGame game;
  game.enter(BaseCamp, 24);
  // Tried twice because the refusal has to repeat and put him back at 24 each time, not only at
  // the first attempt.
  for (int attempt = 0; attempt < 2; ++attempt) {
    game.walkTo(30);
    ASSERT_TRUE(game.playOut());
    EXPECT_EQ(GameManager::area, BaseCamp);
    EXPECT_FLOAT_EQ(game.player().object().x(), 24);
  }
  EventFlag::Set(FIRST_TAKE_FOOD, true);
  EXPECT_TRUE(game.goTo(NormalArea1));
}

TEST(Story, HalfABatteryEndsTheSurveyAndTheReturnBringsOutTheBuggy) {
  StoryGame game({FIRST_TAKE_FOOD});
  game.enter(BaseCamp, 24);
  EXPECT_FALSE(GameManager::targetBuggy->object().active());
  ASSERT_TRUE(game.goTo(NormalArea1));
  GameManager::battery = GameManager::fullBattery() / 2;
  // He starts out unable to move; the scene has to leave him in stay and not in the state it
  // found.
  game.player().playerState = PlayerState::canNotMove;
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.player().playerState, PlayerState::stay);
  EXPECT_TRUE(game.heard("バッテリー"));

  ASSERT_TRUE(game.goTo(BaseCamp));
  ASSERT_TRUE(game.playOut());
  EXPECT_TRUE(GameManager::targetBuggy->object().active());
}

TEST(Story, ARiderHaulsACampAwayAndGetsOffForASceneAtHome) {
  StoryGame game(repairing);
  game.enter(BaseCamp, -10);
  game.waitSeconds(1);
  ItemManager::AddToolItem(ItemList::SmallBaseCamp, 1);
  GameManager::targetBuggy->RideButton();
  ASSERT_TRUE(game.goTo(NormalArea11));
  game.walkTo(-61);
  EXPECT_TRUE(DeviceController::CheckGoalClear(ClearConditionList::MoveSimpleBaseCamp));
  EXPECT_TRUE(GameManager::playerIsRiding());

  // Set while he is away, so that the scene becomes due on his return. He arrives riding, but this
  // scene makes him get off, and he has to remain on foot with the buggy still there.
  EventFlag::Set(REVIVAL_ANIK, true);
  ASSERT_TRUE(game.goTo(BaseCamp));
  ASSERT_TRUE(game.playOut());
  EXPECT_FALSE(GameManager::playerIsRiding());
  EXPECT_TRUE(GameManager::targetBuggy->object().active());
  EXPECT_TRUE(game.walkTo(-6));
}

TEST(Story, TheEnginesFailAndGilbertCanThenBeFetched) {
  StoryGame game(repairing + Flags{RUBBLE_EVENT_FLAG});
  game.enter(BaseCamp);
  // Takes the place of the repair itself; the scene that answers it sets REPAIRED_SPACESHIP.
  GameManager::repairSpaceShipFlag = true;
  ASSERT_TRUE(game.playOut());
  EXPECT_TRUE(EventManager::CheckFlag(REPAIRED_SPACESHIP));

  game.tapOn("gilbertAtShip");
  ASSERT_TRUE(game.playOut({0}));
  EXPECT_EQ(GameManager::followBuddy, Buddy::Gilbert);
  EXPECT_EQ(SaveData::GetInt("KEY_FOLLOWBUDDY_VYR2", 0), 1);
  // Once he follows, the figure at the ship has to go, or there would be two of him.
  EXPECT_FALSE(Scene::find("gilbertAtShip"));
}

TEST(Story, AnApologyAtTheGraveEndsTheGrudge) {
  StoryGame game(grudge);
  game.enter(BaseCamp, -18);
  game.tapOn("yelenaGrave");
  // The other answer at the same grave is the row grudgeKept, which changes no flag.
  ASSERT_TRUE(game.playOut({0}));
  EXPECT_FALSE(EventManager::CheckFlag(ANGRY_GILBERT));
}

TEST(Story, TheTenthLittleOctopusBringsTheMother) {
  StoryGame game(searching);
  game.enter(NormalArea4);
  // One short of the count, so felling a single little octopus reaches it.
  GameManager::octpusBig_EmergenceCount = Default::octpusBigCount - 1;
  Scene::find<EnemyController>("enemy_NormalArea4_octpus_s_1")->DamageLife(1000);
  ASSERT_TRUE(game.playOut());
  // Anik has not been found at this stage, and the mother's coming also sets DEAD_ANIK.
  EXPECT_EQ(game.flagsOn(), searching + Flags({DEAD_ANIK, ENCOUNT_BIG_OCTOPUS}));
  const Vec3 offset = GameManager::octpus->position() - game.player().object().position();
  // She may appear on either side of him, so only the distance counts.
  EXPECT_NEAR(std::abs(offset.x), 7, 0.2);
  EXPECT_NEAR(offset.y, 2.5, 0.2);
}

TEST(Story, TheRubbleBarsTheDoorUntilItIsBroken) {
  StoryGame game(repaired);
  game.enter(RuinArea1, -140);
  EXPECT_FALSE(game.goTo(UnderGroundArea1));
  EventFlag::Set(BROKEN_RUBBLE, true);
  // The area is entered afresh from the same spot, so the flag is the only difference between the
  // two attempts.
  game.enter(RuinArea1, -140);
  EXPECT_TRUE(game.goTo(UnderGroundArea1));
}

TEST(Story, TheGuardHoldsTheRoomUntilItFallsAndLeavesTheCore) {
  StoryGame game(below, Buddy::Anik);
  game.enter(UnderGroundBossArea, -340);
  game.tapOn("altarTap");
  ASSERT_TRUE(game.playOut({0}));
  const Ref<EnemyController> guard = Scene::find<EnemyController>("whiteNonHead");
  ASSERT_TRUE(guard);
  // This does not fell the guard, whose strength is counted in life: it still bars the way here
  // and falls only to the damage below.
  guard->hitPoint = 0;
  EXPECT_FALSE(game.walkTo(-321));

  guard->DamageLife(guard->life);
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.flagsOn(), fleeing);
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::HighEnergy), 1);
  EXPECT_EQ(ItemManager::GetInventoryCount(ItemList::MonsterRecord), 1);
  EXPECT_TRUE(game.goTo(UnderGroundArea3));
}

TEST(Story, TheCaveInThrowsHimOutToTheAftermath) {
  StoryGame game(fleeing);
  game.enter(UnderGroundArea1);
  game.walkTo(game.plan().right());
  // The first scene ends by moving him to RuinArea1, and the aftermath there is a second one that
  // has to be played out by itself. With no companion along, BROKEN_UNDERGROUND is the only flag
  // added.
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(GameManager::area, RuinArea1);
  ASSERT_TRUE(game.playOut());
  EXPECT_EQ(game.flagsOn(), escaped);
  EXPECT_FALSE(game.goTo(UnderGroundArea1));
}

struct Launch {
  std::string name;
  Flags flags;
  Ending ending;
  std::string says;
};

const Flags yelenaBuried{DEAD_YELENA, PLAY_YELENA_DEADEVENT};
// The flags are added to escaped. HELP_WHITEWOMAN alone separates End1 from End2, and with it
// DEAD_ANIK leads to End3. End5 needs all three companions dead.
const Launch launches[] = {
    {"fourReturn", {HELP_WHITEWOMAN}, Ending::End1, "よにん"},
    {"stowaway", {}, Ending::End2, "52キロ"},
    {"emptySeat", {HELP_WHITEWOMAN, DEAD_ANIK}, Ending::End3, "荷物は、僕が"},
    {"angerDiesWithHim", yelenaBuried + Flags{ANGRY_GILBERT, DEAD_GILBERT}, Ending::End3,
     "冗談を言っていました"},
    {"leftBehind", yelenaBuried + Flags{ANGRY_GILBERT}, Ending::End4, "オカエリ、ゴシュジン"},
    {"alone", yelenaBuried + Flags{DEAD_GILBERT, DEAD_ANIK}, Ending::End5, "誰も探しに来ない"},
};

// Asserts in a helper leave only the helper, so the caller's later checks still run after a
// failure here.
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
  // Only this launch carries the item, and only there may the line about it be heard; the others
  // check that it stays away.
  if (GetParam().name == "emptySeat") ItemManager::AddBagItem(ItemList::Itai, 1);
  game.tapOn("fuelHatch");
  ASSERT_TRUE(game.playOut({0}));
  expectEnding(game, GetParam().ending);
  EXPECT_TRUE(SaveDataManager::hasSnapshot(SaveDataManager::DataKind::Continue));
  EXPECT_TRUE(game.heard(GetParam().says));
  EXPECT_EQ(game.heard("故郷の土"), GetParam().name == "emptySeat");
  EXPECT_EQ(DeviceController::CheckGoalClear(ClearConditionList::EscapePlanet),
            GetParam().ending != Ending::End4);
}

INSTANTIATE_TEST_SUITE_P(, StoryLaunch, testing::ValuesIn(launches),
                         [](const auto& test) { return test.param.name; });

TEST(Story, AChipThatFellsHimBeforeACompanionMakesHimTheNextGuard) {
  StoryGame game(repairing, Buddy::Yelena);
  game.enter(RuinArea2);
  // A single hit from the chip is then enough to fell him.
  GameManager::life = 1;
  game.walkTo(Scene::find("enemy_RuinArea2_chip_1")->x());
  ASSERT_TRUE(game.waitFor([] { return GameManager::gameState != GameState::Main; }));
  ASSERT_TRUE(game.playOut());
  bool shotLanded = false;
  // Hooked in after the defeat has played out, so only the ending is watched. The name is captured
  // by value because the lambda runs long after this statement, and one sighting at any step is
  // enough.
  game.afterEachStep = [&, hit = bulletHitTemplate().name + "(Clone)"] {
    shotLanded |= static_cast<bool>(Scene::find(hit));
  };
  expectEnding(game, Ending::End6);
  EXPECT_TRUE(shotLanded);
  EXPECT_TRUE(game.heard("心拍"));
}

}  // namespace
}  // namespace VYR2
