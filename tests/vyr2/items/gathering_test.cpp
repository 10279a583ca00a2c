/*
 * Checks how things are gathered in the field: picking up what lies about, digging veins, and the
 * log that reports it. A test places the player with standAt() or enter(), lets time pass in
 * steps, sixty to the second, and compares the bag with the objects left in the scene. Picking up
 * takes 60 steps of standing and a vein takes four digs of 60 steps, so the waits lie just short
 * of these or just beyond them. A Ref turns false once its object is gone, which is how the tests
 * see that a plant was taken or a vein broke.
 */
#include "item_game.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/items/item.h"
#include "vyr2/items/item_log.h"
#include "vyr2/items/vein.h"

namespace VYR2 {
namespace {

using enum ItemList;

// Gives the first one in the plan, so the kind must be placed in NormalArea1.
float xOf(ItemList kind) {
  return std::ranges::find(planOf(AreaList::NormalArea1).items, kind, &Placement<ItemList>::kind)->x;
}

float roadVeinX() { return planOf(AreaList::NormalArea1).veins.front().x; }

// Every dig that yields at all gives this.
void fixDrop(Vein& vein, ItemList kind) {
  // The vein must already be able to drop the kind: with no such row left, at(0) throws and the
  // test fails there.
  std::erase_if(vein.drops, [=](const Drop& drop) { return drop.kind != kind; });
  vein.drops.at(0).dropProbability = 100;
}

// The time on the plant is split as 40 and 40 steps. Had the count gone on from before he stepped
// off, the first 40 might have been enough; counted afresh, it takes the second.
TEST(Vyr2PickUp, TakesAWholeSecondOfStandingAndTellsItsRespawnPoint) {
  ItemGame game;
  game.standAt(xOf(Hoshikusa));
  game.walkTo(xOf(Hoshikusa) + 2);
  game.walkTo(xOf(Hoshikusa));
  game.wait(40);
  EXPECT_EQ(inBag(Hoshikusa), 0) << "stepping off restarts the count";
  const size_t lying = Scene::findAll<Item>().size();
  game.wait(40);
  EXPECT_EQ(inBag(Hoshikusa), 1);
  EXPECT_TRUE(game.shows("星草"));
  EXPECT_EQ(Scene::findAll<Item>().size(), lying - 1);

  // Entering the area again places its items anew, so the plant stays away only if its respawn
  // point knows that it was taken.
  game.standAt(xOf(Hoshikusa));
  EXPECT_EQ(Scene::findAll<Item>().size(), lying - 1);
}

TEST(Vyr2PickUp, StaysWhileTheBagHasNoSlotOrIsTooHeavy) {
  ItemGame game(ItemGame::fullSlots());
  game.standAt(xOf(Hoshikusa));
  game.wait(70);
  EXPECT_TRUE(game.shows("アイテム枠がいっぱいです"));

  // Opens one slot and at once uses up the weight. Yarn already has a row, so it does not take the
  // slot, and what stops the plant now is the weight alone.
  ItemManager::ThrowBagItem(Potion, 1);
  ItemManager::AddBagItem(Yarn, ItemManager::freeWeight());
  game.wait(60);
  EXPECT_TRUE(game.shows("アイテム重量がいっぱいです"));

  // He has not moved since the first refusal, so the plant must try again by itself. One yarn less
  // makes room for it.
  ItemManager::ThrowBagItem(Yarn, 1);
  game.wait(60);
  EXPECT_EQ(inBag(Hoshikusa), 1);
}

// Twelve kinds already fill the slots and Stone is not among them, yet it goes into the bag:
// stones need no slot. The counter starts at nine, so this one is the tenth.
TEST(Vyr2PickUp, TheTenthStoneClearsItsGoalFromTheBuggyAndWithAFullBag) {
  ItemGame game(ItemGame::fullSlots());
  game.standAt(xOf(Stone), true);
  GameManager::goal_collectStoneCount = 9;
  game.wait(70);
  EXPECT_EQ(inBag(Stone), 1);
  EXPECT_TRUE(cleared(ClearConditionList::CollectStone10));
}

// The parameter tells whether he digs from the buggy (true) or on foot (false).
class Vyr2Digging : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(OnFootAndRiding, Vyr2Digging, testing::Bool());

TEST_P(Vyr2Digging, GivesFourDigsAndLetsThePlayerGo) {
  ItemGame game;
  game.standAt(roadVeinX(), GetParam());
  const Ref<Vein> vein = Scene::find<Vein>();
  fixDrop(*vein, Mine);
  game.waitSeconds(1.5f);
  // Two holds of 50 steps make 100, which would be a dig if the gauge kept its filling. Each falls
  // short of 60, so none of the four is used up.
  game.hold("PickelButtonDown", 50);
  game.hold("PickelButtonDown", 50);
  EXPECT_EQ(vein->maxHoriCount, 4) << "a release empties the gauge";

  game.hold("PickelButtonDown", 4 * 60 + 2);
  game.waitSeconds(0.5f);
  EXPECT_FALSE(vein);
  // A dig may yield nothing, even with the drop fixed, so fewer than four is allowed.
  EXPECT_GE(inBag(Mine), 2);
  EXPECT_TRUE(game.walkTo(roadVeinX() + 3));
}

// The button leaves as the vein breaks, and the finger that held it lies on the field then.
TEST_P(Vyr2Digging, AFingerHeldOnAfterTheVeinBreaksWalksNowhere) {
  ItemGame game;
  game.standAt(roadVeinX() - 0.8f, GetParam());
  // On the buggy it is the buggy's place that tells whether he moved.
  const auto standing = [] {
    return GameManager::playerIsRiding() ? GameManager::targetBuggy->object().x()
                                         : Vyr2Game::player().object().x();
  };
  const float before = standing();
  game.waitSeconds(1.5f);
  // The vein breaks after about 240 steps, and the finger stays down for some 90 more.
  game.hold("PickelButtonDown", 4 * 60 + 90);
  EXPECT_FALSE(Scene::find<Vein>());
  // Compared exactly, since even a small step towards the finger is wrong.
  EXPECT_EQ(standing(), before);
}

// A drive under way as he begins to dig from the buggy ends there, as a walk does, rather than going on
// once the vein has broken and the finger has lifted.
TEST(Vyr2Digging, FromTheBuggyEndsTheDriveItInterrupted) {
  ItemGame game;
  game.standAt(roadVeinX() - 3, true);
  BuggyController& buggy = *GameManager::targetBuggy;
  game.waitSeconds(1.5f);
  // The tap lies 5 beyond the vein, so the drive is still under way when the button appears.
  // Without that there would be nothing to interrupt.
  game.tap(game.onScreen({roadVeinX() + 5, buggy.object().y()}));
  ASSERT_TRUE(game.waitFor([&] { return game.control("PickelButtonDown").has_value(); }, 120));
  game.press(game.control("PickelButtonDown")->tapPoint);
  game.wait(2);
  ASSERT_EQ(buggy.buggyState, BuggyController::BuggyState::vein);
  const float before = buggy.object().x();
  // Long enough for the four digs and 90 steps more, so both moments at which the drive could
  // start again, the break and the lifting of the finger, are covered.
  game.wait(4 * 60 + 90);
  game.release();
  ASSERT_FALSE(Scene::find<Vein>());
  game.waitSeconds(1);
  EXPECT_EQ(buggy.object().x(), before);
}

// The camera, catching up with him as he turns, would carry the point under the finger past the crystal.
TEST(Vyr2PickUp, ATapOnOneBehindHimBringsHimOntoIt) {
  ItemGame game;
  game.standAt(xOf(EnergyStoneS) - 2);
  // Walking from 2 to 3 left of the crystal turns his back on it, so the press makes him turn
  // round.
  game.walkTo(xOf(EnergyStoneS) - 3);
  game.waitSeconds(1);
  const auto lying = Scene::findAll<Item>();
  const Ref<Item> crystal =
      *std::ranges::find_if(lying, [](const Ref<Item>& item) { return item->itemList == EnergyStoneS; });
  game.press(game.onScreen(crystal->object().position().xy()));
  game.wait(8);
  game.release();
  EXPECT_TRUE(game.waitFor([&] { return !crystal; }, 200));
  EXPECT_EQ(inBag(EnergyStoneS), 1);
}

// A finger lands about where the eye saw the plant, and the following camera may have moved it since.
class Vyr2TapOnAPlant : public testing::TestWithParam<float> {};
// The offsets are in the field's units along x: short of the plant as he comes from the left,
// right on it, and past it.
INSTANTIATE_TEST_SUITE_P(ShortOfItOnItAndBeyond, Vyr2TapOnAPlant, testing::Values(-1.3f, 0.f, 1.3f));

TEST_P(Vyr2TapOnAPlant, BringsHimOntoItAndItIsTaken) {
  ItemGame game;
  game.standAt(xOf(Hoshikusa) - 4);
  game.waitSeconds(1);
  const auto lying = Scene::findAll<Item>();
  const Ref<Item> plant =
      *std::ranges::find_if(lying, [](const Ref<Item>& item) { return item->itemList == Hoshikusa; });
  game.tap(game.onScreen(plant->object().position().xy() + Vec2{GetParam(), 0}));
  // The wait covers the walk of 4 and the second of standing. If he stopped at the tapped point
  // instead, 1.3 to the side, the plant would stay.
  EXPECT_TRUE(game.waitFor([&] { return !plant; }, 300));
  EXPECT_EQ(inBag(Hoshikusa), 1);
}

// A press in a plant's box heads for the plant, but only while it lies there and the finger stays on it.
enum class LetGo { taken, areaLeft, fingerSlidOff };
class Vyr2PressOnAPlant : public testing::TestWithParam<LetGo> {};
INSTANTIATE_TEST_SUITE_P(TakenLeftOrSlidOff, Vyr2PressOnAPlant,
                         testing::Values(LetGo::taken, LetGo::areaLeft, LetGo::fingerSlidOff));

TEST_P(Vyr2PressOnAPlant, LetsTheFingerWalkHimOnOnceItIsNoLongerThere) {
  ItemGame game;
  const float plantX = xOf(Hoshikusa);
  game.standAt(plantX - 4);
  game.waitSeconds(1);
  const auto lying = Scene::findAll<Item>();
  const Ref<Item> plant =
      *std::ranges::find_if(lying, [](const Ref<Item>& item) { return item->itemList == Hoshikusa; });
  // Beyond the plant but still in its box, so the press at first leads to the plant and not to the
  // finger.
  Vec2 finger = game.onScreen(plant->object().position().xy() + Vec2{1.3f, 0});
  game.press(finger);
  switch (GetParam()) {
    case LetGo::taken:
      ASSERT_TRUE(game.waitFor([&] { return !plant; }, 300));
      break;
    case LetGo::areaLeft:
      game.wait(10);
      // Switched off but not destroyed, so the Ref stays true. Whoever heads for the plant has to
      // ask whether it is active too.
      plant->object().setActive(false);
      break;
    case LetGo::fingerSlidOff:
      game.wait(10);
      finger.x += 3 * pixelsPerUnit;
      break;
  }
  // The finger rests at one point of the screen while the camera follows him, so the point under
  // it moves on ahead. Had he kept the plant as his goal, he would stop at plantX.
  for (int step = 0; step < 120; ++step) game.move(finger);
  EXPECT_GT(game.player().object().x(), plantX + 2) << "the finger held beyond the plant walks him on";
  game.release();
}

// With twelve other kinds in the bag the mines have no slot, so the digs drop them on the ground
// instead of losing them. Once the potion is gone there is a slot, and standing on one for a
// second takes it like any other item.
TEST(Vyr2Vein, ScattersWhatTheBagRefusesWhereItCanBePickedUp) {
  ItemGame game(ItemGame::fullSlots());
  game.standAt(roadVeinX());
  fixDrop(*Scene::find<Vein>(), Mine);
  game.hold("PickelButtonDown", 4 * 60 + 2);
  ASSERT_EQ(inBag(Mine), 0);

  ItemManager::ThrowBagItem(Potion, 1);
  game.walkTo(Scene::find("Mine(Clone)")->x());
  game.wait(70);
  EXPECT_GE(inBag(Mine), 1);
}

TEST(Vyr2Vein, BesideTheRoadBreaksAndGrowsBackInPlace) {
  ItemGame game;
  const Placement<std::string>& side = planOf(AreaList::PoisonBArea8).veins.at(1);
  game.enter(AreaList::PoisonBArea8, side.x + 1);
  // Nothing may disturb him during the four digs, which need one unbroken hold.
  game.clearCreatures();
  game.hold("PickelButtonDown", 4 * 60 + 2);
  game.waitSeconds(1);
  EXPECT_FALSE(game.control("PickelButtonDown"));

  game.skipClock(9 * 60);
  game.waitSeconds(1);
  EXPECT_TRUE(game.control("PickelButtonDown"));
  // Looked up again by name, since the broken vein's object is gone. It must come back with its
  // four digs and fully opaque: the two alphas are multiplied, so a fade left unfinished in either
  // one shows.
  const Vein& vein = *Scene::find<Vein>("vein_" + side.tag);
  EXPECT_EQ(vein.maxHoriCount, 4);
  EXPECT_EQ(vein.picture->tint.a * vein.picture->get<Sprite>()->color.a, 1);
}

TEST(Vyr2PickUpLog, ShowsEachEntryOnceAndInOrderEvenAsBarsComeFree) {
  ItemGame game;
  game.enter(AreaList::BaseCamp, -6);
  const Ref<ItemLog> log = Scene::find<ItemLog>();
  std::vector<std::string> queued, shown;
  std::vector<ItemLog::ShowMode> before = log->showMode;
  game.afterEachStep = [&] {
    for (size_t i = 0; i < before.size(); ++i) {
      // An entry counts at the step in which its bar changes to ShowStay. Comparing with the step
      // before keeps a bar that stays up from being counted again.
      const bool starts = log->showMode[i] == ItemLog::ShowMode::ShowStay && before[i] != log->showMode[i];
      if (starts) shown.push_back(log->logDatas[i].itemName->text);
    }
    before = log->showMode;
  };
  // Every gap from 0 to 70 steps, so that some entry is filled just as an earlier bar comes free.
  for (int gap = 0; gap <= 70; ++gap) {
    for (ItemList kind : {Mine, Yarn, Shell}) {
      ItemLog::SetLogItem(kind);
      queued.push_back(ItemManager::GetItemDataBase(kind).name());
      // The gap comes after the first of the three, and the other two follow at once, so they meet
      // the first bar at a different moment of its run in each round.
      game.wait(kind == Mine ? gap : 0);
    }
    // The first five rounds follow one another without a pause, so that entries pile up and have
    // to wait for a bar.
    game.wait(gap < 5 ? 0 : 70);
  }
  game.waitSeconds(5);
  EXPECT_EQ(shown, queued);
}

}  // namespace
}  // namespace VYR2
