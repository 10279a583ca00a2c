/*
 * Taps through the menu, its status and settings pages and the shared dialog, and checks the state
 * that each leaves behind. The map, the menu and the dialog put their own value into G::gameState
 * while open and must bring back the earlier one on closing, so that variable serves many of the
 * checks. Volumes are read back through VYR1::SaveData, whereas the flags are read through
 * SaveData.
 */
#include "common/save_keys.h"
#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/setting_window.h"
#include "vyr2/core/status_window.h"
#include "vyr2/field_game.h"

namespace VYR2 {
namespace {

// As in the other episode: the finger that closed the big map, tapping once more on the spot, opens nothing
// under it; a tap elsewhere a moment later is the player's next wish.
TEST(Menu, ASecondTapWhereTheMapWasClosedOpensNothingButATapElsewhereDoes) {
  FieldGame game;
  const int pace = static_cast<int>(Time::stepsFor(Pointer::tapPace));
  const Vec2 minimap = game.control("minimap_bgLine")->tapPoint;
  game.tap(minimap);
  ASSERT_EQ(G::gameState, GameState::MapOpen);
  // This tap leaves the finger's last place on the minimap's spot, and the map is then closed
  // directly, as if by that finger.
  game.tap(minimap);
  G::mapManager->Close();
  game.wait(pace / 3);
  game.tap(minimap);
  EXPECT_EQ(G::gameState, GameState::Main) << "tapped once more";
  // About two thirds of the pace have gone by since the map closed, so it is the other place, not
  // a long enough wait, that lets this tap through.
  game.wait(pace / 3);
  game.tap("MenuButtonTap");
  EXPECT_EQ(G::gameState, GameState::MenuOpen) << "then elsewhere";
}

TEST(Dialog, RunsOnlyTheChosenActionOnceAndRestoresTheState) {
  FieldGame game;
  game.tap("MenuButtonTap");
  int yeses = 0;
  G::dialog->ask("?", [&] { ++yeses; });
  EXPECT_EQ(G::gameState, GameState::DialogOpen);
  game.tap("NoButtonPush");
  EXPECT_EQ(G::gameState, GameState::MenuOpen);
  // A message with nothing to refuse. Its Yes must not run the action of the question just
  // declined, so the count stays at 0.
  G::dialog->SetDialog("!", true);
  EXPECT_FALSE(game.control("NoButtonPush"));
  game.tap("YesButtonPush");
  EXPECT_EQ(yeses, 0);

  G::dialog->ask("?", [&] { ++yeses; });
  // Called directly, because a closed dialog offers no button for a second tap. The action must be
  // spent after the first call.
  G::dialog->YesButtonPush();
  G::dialog->YesButtonPush();
  EXPECT_EQ(yeses, 1);
}

TEST(Dialog, ThatFollowsOrReplacesAnotherStillReturnsToTheFirstState) {
  FieldGame game;
  // The second dialog opens from within the first one's answer. The state to return to must remain
  // Main; were it noted anew, DialogOpen could be restored and play would stay blocked.
  G::dialog->ask("first", [] { G::dialog->SetDialog("second", true); });
  game.tap("YesButtonPush");
  EXPECT_TRUE(game.shows("second"));
  EXPECT_EQ(G::gameState, GameState::DialogOpen);
  G::dialog->SetDialog("third", true);
  game.tap("YesButtonPush");
  EXPECT_EQ(G::gameState, GameState::Main);
  EXPECT_FALSE(G::dialog->object().active());
}

TEST(Menu, OpensOnlyFromPlayAndKeepsItsTab) {
  FieldGame game;
  G::gameState = GameState::Event;
  game.tap("MenuButtonTap");
  EXPECT_FALSE(game.control("StatusTab"));
  G::gameState = GameState::Main;
  // A wrong weight on purpose: opening the menu has to work it out again from what is carried,
  // which gives 3.
  G::bagWeight = 77;
  game.openMenu("Status");
  EXPECT_EQ(G::bagWeight, 3);
  game.tap("MenuButtonTap");
  EXPECT_EQ(G::gameState, GameState::Main);
  game.tap("MenuButtonTap");
  // The tab was not chosen again, yet the status page's button is there.
  EXPECT_TRUE(game.control("BuggyResetButton"));
}

TEST(Menu, ShowsLevelsAsThePlayerCountsThem) {
  FieldGame game;
  G::lifeLevel = 12;
  G::knifeLevel = 3;
  G::deadCount = 2;
  G::followBuddy = Buddy::Yelena;
  game.openMenu("Status");
  // Pairs the row's text with its number of lit segments. Knife level 3 reads LV3 with two lit,
  // one fewer than the level; the untouched battery reads LV1 with none; life at 12 reads MAX with
  // six.
  const auto read = [](const StatusWindow::LevelRow& row) {
    return std::pair{row.levelText->text, std::ranges::count_if(row.segments, &Object::activeSelf)};
  };
  const StatusWindow& status = *Scene::find<StatusWindow>();
  EXPECT_EQ(read(status.life), std::pair(std::string("MAX"), 6L));
  EXPECT_EQ(read(status.battery), std::pair(std::string("LV1"), 0L));
  EXPECT_EQ(read(status.knife), std::pair(std::string("LV3"), 2L));
  EXPECT_TRUE(game.shows("2回") && game.shows("エレーナ"));
}

TEST(Menu, BringsTheBuggyToTheAreasEntranceExceptWhereThatCouldStrandIt) {
  FieldGame game(AreaList::DesertArea1);
  game.openMenu("Status");
  game.tap("BuggyResetButton");
  game.tap("YesButtonPush");
  const Vec3 offset = G::targetBuggy->object().position() - game.player().object().position();
  // The player has not moved since he entered, so his own place stands for the entrance; the
  // buggy's centre rests 0.64374 above his.
  EXPECT_NEAR(offset.x, 0, 0.01f);
  EXPECT_NEAR(offset.y, 0.64374f, 0.01f);
  EXPECT_EQ(G::saveBuggyStatus.pinPosition, (Vec2{75, 126 - 72}));
  EXPECT_TRUE(G::saveBuggyStatus.pin);

  game.enter(AreaList::VolcanoArea3);
  game.openMenu("Status");
  EXPECT_FALSE(game.control("BuggyResetButton"));
}

TEST(Settings, AVolumeIsHeardAtOnceAndSavedWhenThePageCloses) {
  FieldGame game;
  // Falls back to 5, so a volume that was never saved reads the same as the default.
  const auto saved = [] { return VYR1::SaveData::GetFloat(KeyHelper::getKey(KEY::initMusicVolume), 5); };
  game.openMenu("Settings");
  for (int i = 0; i < 2; ++i) game.tap("bgmPlusBtn");
  // Seven taps down from 5 stop at 0, while the two taps up gave 7. The saved value is still 5
  // until another tab closes the page.
  for (int i = 0; i < 7; ++i) game.tap("seMinusBtn");
  EXPECT_EQ(SystemScript::musicVolume, 7);
  EXPECT_EQ(SystemScript::seVolume, 0);
  EXPECT_EQ(saved(), 5);
  game.tap("BagTab");
  VYR1::SaveData::ReloadSaveData();
  EXPECT_EQ(saved(), 7);
  game.tap("SettingsTab");
  game.tap("RsetVolume");
  EXPECT_EQ(SystemScript::seVolume, 5);
}

TEST(Settings, AsksBeforeSavingAndRefusesInTheBossFight) {
  FieldGame game(AreaList::UnderGroundBossArea);
  game.openMenu("Settings");
  game.tap("OpenSaveWindow");
  EXPECT_TRUE(game.shows("今はセーブできません。"));
  game.tap("YesButtonPush");
  // In the same area, this flag alone lifts the refusal.
  EventFlag::Set(EventFlagList::KILL_WHITENONHEAD, true);
  game.tap("OpenSaveWindow");

  // No comes first. On the second round the question still speaks of saving, not of overwriting,
  // which shows that declining wrote nothing; after the Yes it changes.
  for (const char* answer : {"NoButtonPush", "YesButtonPush"}) {
    game.tap("SelectData2");
    EXPECT_TRUE(game.shows("DATA2にセーブデータを保存しますか？"));
    game.tap(answer);
  }
  EXPECT_TRUE(game.shows("エリア：地下遺跡") && game.shows("NEXT→ [拠点に戻ろう]"));
  game.tap("SelectData2");
  EXPECT_TRUE(game.shows("DATA2にセーブデータを上書きしますか？"));
}

TEST(Settings, DeletingLeavesOnlyClearedFlagsAndReturnsToTheTitle) {
  FieldGame game(AreaList::NormalArea1);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  game.openMenu("Settings");
  game.tap("DeleteDataButtonPush");
  game.tap("YesButtonPush");
  game.until("title");
  SaveData::ReloadSaveData();
  // As many keys as there are flags, and each reads false: neither the autosave made above nor
  // other data is left.
  EXPECT_EQ(SaveData::Keys().size(), enumValues<EventFlagList>().size());
  for (const std::string& key : SaveData::Keys()) EXPECT_FALSE(SaveData::GetBool(key)) << key;
}

TEST(Settings, OnATitleScreenItShowsAndSwitchesTheLanguage) {
  FieldGame game;
  game.openMenu("Settings");
  SettingWindow& page = *Scene::find<SettingWindow>();
  // Any two buttons serve.
  page.japaneseButton = game.control("RsetVolume")->object->get<Button>();
  page.englishButton = game.control("OpenCreditWindow")->object->get<Button>();
  // The page was opened with the flag unset, so onEnable is run once more by hand to set it up as
  // on a title.
  page.titleSceneFlag = true;
  page.onEnable();
  EXPECT_TRUE(page.japaneseButton->selected && game.shows("日本語") && game.shows("English"));
  page.EnglishButtonPush();
  EXPECT_TRUE(page.englishButton->selected && game.shows("Japanese") && game.shows("英語"));
}

}  // namespace
}  // namespace VYR2
