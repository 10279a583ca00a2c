/*
 * Works the episode 1 debug panel by tapping and typing as a user would, then reads the result
 * from saved data, static game values or the present scene. The fixture stands the player in
 * main_a1 and opens the panel before each of its tests. Since a warp leaves the panel, tests that
 * go on using it open it again first.
 */
#include "debug/vyr1_panel.h"

#include "platform/ui/button.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/pointer.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

class Episode1Panel : public testing::Test {
 protected:
  void SetUp() override { openIn("main_a1"); }

  void openIn(const std::string& scene) {
    game.standIn(scene, -4);
    game.tap("debugOpen");
  }
  // Five Backspaces clear at most five characters, which is just enough for "99999" or "-9999".
  // Longer contents would leave a remainder in front of the new text.
  void typeInto(const std::string& field, const std::string& text) {
    game.tap(field);
    for (int i = 0; i < 5; ++i) game.key("Backspace");
    game.type(text);
    game.key("Return");
  }
  static Ref<debag> panel() { return Scene::find<debag>(); }
  // Picks by name, so tests do not depend on the order of the list. The name must be in it:
  // otherwise the index passed on is options.size(), one past the last entry.
  static void chooseScene(const std::string& scene) {
    const std::vector<std::string>& options = panel()->drop_scenelist->options;
    panel()->drop_scenelist->setValue(int(std::ranges::find(options, scene) - options.begin()));
  }

  StockedGame game{{.english = true, .debug = true}};
};

// Uses a plain TEST with its own game, because the fixture turns the debug option on.
TEST(Episode1PanelOff, LeavesNoTrace) {
  StockedGame game;
  game.standIn("main_a1", -4);
  EXPECT_FALSE(Scene::find<debag>() || game.shows("DEBUG"));
}

TEST_F(Episode1Panel, GivesItemsAndSetsLevels) {
  game.tapEach({"drop_itemlist", "バッテリーパック小", "itemnumMinus", "itemnumPlus", "addItem",
                "addProcessingMaterials"});
  EXPECT_EQ(game.saved(ItemId::BatteryPackS).first, 2);
  EXPECT_EQ(game.saved(ItemId::RedJelly).second, 4);
  typeInto("itemnum", "x");
  game.tap("addItem");
  EXPECT_EQ(game.saved(ItemId::BatteryPackL).first, 0);

  // 7 typed and one press of plus make battery level 8, for which maxbattery must be 360. The
  // maxima are read only after the reload.
  typeInto("batterylevel", "7");
  game.tapEach({"batterylevelPlus", "batterylevelSet", "lifelevelPlus", "lifelevelSet", "reload"});
  game.wait(5);
  EXPECT_EQ(std::pair(battery::maxbattery, HP::maxHP), std::pair(360, 210));
}

TEST_F(Episode1Panel, AbsurdNumbersCrashNothing) {
  // There are no expectations in this loop: it passes if the menu, the upgrade facility and the
  // base scene can still be opened and drawn with such levels set.
  for (const char* number : {"99999", "-9999"}) {
    for (const char* field : {"itemnum", "batterylevel", "lifelevel", "knifelevel"}) typeInto(field, number);
    game.tapEach({"addItem", "batterylevelSet", "lifelevelSet", "knifelevelSet", "debugClose"});
    // The menu button lies under the panel's close: at once, a tap there would be the close tapped again.
    game.waitSeconds(Pointer::tapPace);
    game.tapEach({"menubtn", "act2"});
    game.draw();
    game.enterFacility(characterset::Mode::Upgrade);
    game.draw();
    openIn("main_a1");
    game.draw();
  }
}

TEST_F(Episode1Panel, WarpsToEveryEndThatItOffers) {
  ASSERT_EQ(panel()->drop_scenelist->options.size(), 37u);
  int closedEnds = 0;
  for (const Area* area : debag::areasInOrder()) {
    for (const char* button : {"sceneLeftBtn", "sceneRightBtn"}) {
      chooseScene(area->name);
      // An end that cannot be warped to has its button disabled. It is counted instead of tapped,
      // and the panel stays open for the next choice.
      if (!Scene::find<Button>(button)->interactable) {
        ++closedEnds;
        continue;
      }
      game.tap(button);
      game.wait(15);
      ASSERT_EQ(Scene::name(), area->name);
      const float x = move::instance->object().x();
      // The landing place must lie strictly between the ends of the area.
      EXPECT_TRUE(x > area->endX(Facing::Left) && x < area->endX(Facing::Right))
          << area->name << " " << button;
      game.tapEach({"debugOpen"});
    }
  }
  EXPECT_EQ(closedEnds, 13);
  for (const char* scene : {"opening", "title"}) {
    openIn("main_a1");
    chooseScene(scene);
    game.tap("sceneLeftBtn");
    EXPECT_EQ(Scene::name(), scene);
    // Going to these two scenes must leave the saved starting scene as it was.
    EXPECT_EQ(SaveData::GetString("KEY_INITSCENE"), "main_a1");
  }
}

TEST_F(Episode1Panel, ARiderWarpsWithHisBuggy) {
  game.tap("parkBuggy");
  game.wait(5);
  // The charge is cut to 1 before the ride, and he must still be riding 30 frames after the warp.
  buggy::buggybattery = 1;
  game.standIn(baseScene, 9);
  game.tapEach({"ridebtn", "debugOpen"});
  chooseScene("main_b1");
  game.tap("sceneLeftBtn");
  game.wait(30);
  ASSERT_TRUE(playerRides() && buggy::instance->object().active());
  EXPECT_NEAR(buggy::instance->object().x(), -6.27f, 0.01f);
}

TEST_F(Episode1Panel, MarksTheMap) {
  game.tapEach({"nextPage", "a1", "a2"});
  EXPECT_TRUE(game.shows("踏破率：5%"));
  // setMap is tapped twice, and the list must still hold exactly 219 entries, so a repeated tap
  // may not append duplicates.
  game.tapEach({"toggleAllAreas", "setMap", "setMap"});
  EXPECT_EQ(SaveData::GetList<std::string>("KEY_INITMAP").size(), 219u);
  EXPECT_EQ(map::mapcompletion(), 100);
}

TEST_F(Episode1Panel, ResetsTheRunButNotTheSettings) {
  SaveData::SetBool("warp_2", true);
  game.tapEach({"addItem", "lifelevelPlus", "lifelevelSet", "resetAll"});
  game.wait(10);
  EXPECT_EQ(Scene::name(), baseScene);
  EXPECT_EQ(game.saved(ItemId::BatteryPackL), std::pair(0, 5));
  EXPECT_EQ(HP::hp, 180);
  EXPECT_FALSE(SaveData::ContainsKey("warp_2") || SaveData::ContainsKey("STORYKEY_FIRSTITAI"));
  EXPECT_EQ(SaveData::GetInt("KEY_SETLANGUAGE"), 1);
}

TEST_F(Episode1Panel, EachResetForgetsItsOwnKeyAndNoOther) {
  const std::pair<const char*, const char*> resets[] = {{"resetItems", "KEY_ITEMLIST"},
                                                        {"resetTutorials", "KEY_TUTORIALVISIBLE"},
                                                        {"resetStory", "STORYKEY_FIRSTITAI"},
                                                        {"resetMap", "KEY_INITMAP"},
                                                        {"resetPins", "KEY_MAPPINPOS2"}};
  for (const auto& [button, key] : resets) SaveData::SetString(key, "kept");
  for (const auto& [button, key] : resets) {
    // The buttons are spread over pages, and resets lists them in page order, so turning forward
    // is enough.
    if (!game.control(button)) game.tap("nextPage");
    // Checked just before its own reset, this shows that none of the resets tapped earlier has
    // removed the key. All keys are written before the first tap for that reason.
    EXPECT_TRUE(SaveData::ContainsKey(key)) << key;
    game.tap(button);
    EXPECT_FALSE(SaveData::ContainsKey(key)) << key;
  }
}

TEST_F(Episode1Panel, JumpsToAnEnding) {
  game.tap("viewEnding2");
  EXPECT_EQ(Scene::name(), "ending");
  EXPECT_EQ(SaveData::GetInt("KEY_ENDINGKIND"), 2);
}

}  // namespace
}  // namespace VYR1
