/*
 * Plays the game at random from a fixed seed and checks after each step that the player is in a
 * consistent state. Every turn presses a visible control or a spot on the ground, and every fifth
 * turn in the main state adds creatures and spray. The checks run from the arena's step hook, so
 * they also cover the steps inside waits and taps.
 */
#include "platform/core/random.h"
#include "vyr2/actors/arena.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

// Random play among all the creatures that seize, lift, stun or cling, with the buggy at hand.
class Brawl : public testing::TestWithParam<uint64_t> {
 protected:
  Brawl() {
    EventFlag::Set(EventFlagList::ENCOUNT_BIG_OCTOPUS, true);
    enter();
  }

  void enter() {
    // The hook is removed first, because the checks don't hold while the area is being entered and
    // the buggy fetched.
    game.afterEachStep = {};
    game.enterEmpty();
    game.fetchBuggy();
    game.afterEachStep = [this] { watch(); };
  }

  void addTrouble() {
    using enum EnemyKind;
    constexpr EnemyKind kinds[] = {ladybug, jellyfish, snails, seaAnemone, starFishSpider, poisonGas};
    if (Scene::findAll<EnemyController>().size() < 6) game.meet(kinds[pick(std::size(kinds))], 2);
    if (!GameManager::octpusBig_EmergenceFlag) GameManager::octpus->get<OctpusBigController>()->emerge();
    ItemManager::AddBagItem(ItemList::InsectSpray, 1);
  }

  void act() {
    const std::vector<VisibleControl> controls = game.look().controls;
    // With controls in view, two picks in three go to one of them in the main state; elsewhere all
    // do.
    const bool onControl = !controls.empty() && (!inMain() || pick(3) > 0);
    const VisibleControl* control = onControl ? &controls[pick(controls.size())] : nullptr;
    if (control && control->name == "SettingsTab") return;
    game.press(control ? control->tapPoint : Vec2{random.range(400.f, 740.f), 215});
    game.wait(pick(20));
    game.release();
    game.wait(inMain() ? pick(70) : 5);
  }

  // Results serve as indices, so the range must exclude its upper end: a count of 6 gives 0 to 5.
  int pick(size_t count) { return random.range(0, static_cast<int>(count)); }

  Arena game;

 private:
  void watch() {
    if (!inMain() || HasFailure()) return;
    const bool seated = Arena::buggy().playerDrivingObj->activeSelf();
    // Exactly one of the seated figure and the walking player may be active.
    ASSERT_NE(seated, thePlayer().object().activeSelf());
    ASSERT_EQ(seated, GameManager::playerIsRiding());
    ASSERT_NEAR(groundLine(), Arena::plan().standing(0).y, 0.01f);
    if (!playerIs(PlayerState::canNotMove)) {
      ASSERT_NEAR(thePlayer().object().y(), groundLine(), 0.01f);
    }
    // Counts held or digging steps in a row; a free step resets it, while steps outside the main
    // state leave it unchanged.
    heldSteps = playerIsHeld() || playerIs(PlayerState::vein) ? heldSteps + 1 : 0;
    ASSERT_LT(heldSteps, 900);
  }

  RandomSource random{GetParam()};
  int heldSteps = 0;
};

TEST_P(Brawl, NeverLeavesThePlayerHeldAloftOrHalfInTheBuggy) {
  for (int i = 0; i < 600 && !HasFailure(); ++i) {
    // A game over has sent him home.
    if (inMain() && GameManager::area == AreaList::BaseCamp) enter();
    if (inMain() && i % 5 == 0) addTrouble();
    act();
  }
}

// The range excludes its end, giving seeds 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, Brawl, testing::Range<uint64_t>(1, 4));

}  // namespace
}  // namespace VYR2
