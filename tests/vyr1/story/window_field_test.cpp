#include "story_game.h"
#include "vyr1/items/item_log.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"

namespace VYR1 {
namespace {

// What the windows leave to the field about them: the walk under them, and the pick-up log beside them.
class TerminalOverTheField : public testing::Test {
 protected:
  TerminalOverTheField() { game.standIn("main_a1", 5); }

  static tanmatu& terminal() { return *tanmatu::instance; }

  StoryGame game;
};

// Else the walk or the drive goes on after the window, as if the tap on its close had sent the player.
TEST_F(TerminalOverTheField, AWalkOrADriveBegunBeforeTheWindowOpenedEndsWithIt) {
  for (const bool riding : {false, true}) {
    if (riding) game.rideIn("main_a1", 5);
    const auto x = [&] { return riding ? Vyr1Game::car().object().x() : Vyr1Game::x(); };
    const float start = x();
    game.tap(game.onScreen(Vyr1Game::player().object().position().xy()) + Vec2{400, 0});
    game.wait(5);
    terminal().self();
    game.tapWhenShown("selfClose");
    const float closedAt = x();
    game.wait(60);
    EXPECT_GT(closedAt, start) << riding;
    EXPECT_EQ(x(), closedAt) << riding;
  }
}

// Finds go on coming in under a window, whose panel hides none of their notices in part.
TEST_F(TerminalOverTheField, NoWindowLiesOnThePickUpLog) {
  const std::function<void()> windows[] = {[] { terminal().self(); },
                                           [] { terminal().text(tanmatu::Record::Kir); },
                                           [] { Tutorial::instance->Tutorialshow(0); }};
  const auto panels = [] {
    return std::vector<Ref<Object>>{terminal().selfobj, terminal().obj, Tutorial::instance->window};
  };
  for (size_t window = 0; window < std::size(windows); ++window) {
    windows[window]();
    for (const ItemId find :
         {ItemId::StarLeaf, ItemId::Ore, ItemId::SpaceFood, ItemId::Fiber, ItemId::BlueJelly})
      itemlog::itemstring(find, Scene::create("source"));
    game.wait(90);
    const Ref<Object> panel = panels()[window];
    const Rect covered = onScreen(*panel, panel->rect());
    int shown = 0;
    for (const itemlog::Slot& slot : Scene::findAll<itemlog>().front()->slots) {
      if (!slot.logbase->active()) continue;
      ++shown;
      const Rect shared = onScreen(*slot.logbase, slot.logbase->rect()).within(covered);
      EXPECT_FALSE(shared.w > 0 && shared.h > 0) << window << " " << slot.logbase->name;
    }
    EXPECT_GT(shown, 0) << window;
    game.loadScene("main_a1");
  }
}

}  // namespace
}  // namespace VYR1
