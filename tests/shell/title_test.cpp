/*
 * Plays the boot pages, the title and its options through simulated taps and drags, then looks at
 * the scene, the sound volumes and the save data. TitleGame adds the waits that the title's
 * transitions need. The two episodes keep separate save data, which tests write directly to set up
 * a past run. Where a relaunch matters, the first run gets a process of its own, so that the
 * second takes over what was saved and not what was in memory.
 */
#include "common/save_data.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/motion/animator.h"
#include "shell/title_scene.h"
#include "support/game.h"

namespace {

using Store = VYR1::SaveData;

class TitleGame : public Game {
 public:
  using Game::Game;

  void openTitle() {
    loadScene("title");
    wait(30);
  }
  void arrive(const std::string& scene) {
    // Some tests go from title to title, where until() could be satisfied by the scene being left;
    // waiting first gives the old one time to go.
    wait(25);
    until(scene, 400);
    wait(30);
  }
  void switchEpisode() {
    tap("ChangeGameVersionButtonPush");
    wait(45);
  }
  static TitleScene& title() { return *Scene::find<TitleScene>(); }
  // At 0 the title shows episode 1, and at -1138, one screen width to the left, episode 2.
  static float backgroundX() { return title().titleBackGround->localPosition.x; }
};

std::string litStars(const std::vector<Ref<Animator>>& stars) {
  std::string lit;
  for (const auto& star : stars) lit += star->inState("shining") ? '*' : '.';
  return lit;
}

}  // namespace

TEST(Boot, TapsHurryThePagesOnlyAfterTheFirstPlay) {
  const auto secondsToTitle = [](Game& game) {
    while (Scene::name() != "title") game.tap(Vec2{5, 5});
    return Time::seconds();
  };
  inOwnProcess([&] {
    Game game({.english = true});
    game.wait(60);
    EXPECT_TRUE(game.shows("Before you set out"));
    EXPECT_NEAR(secondsToTitle(game), 14, 0.2);
    game.wait(10);
  });
  Game game({.english = false});
  game.wait(6);
  EXPECT_TRUE(game.shows("Before you set out")) << "the saved language holds over the device's";
  EXPECT_NEAR(secondsToTitle(game), 5, 0.4);
}

TEST(Title, SwitchesByArrowWithACrossfadeAndShowsItsNoticeOnce) {
  TitleGame game;
  game.openTitle();
  EXPECT_TRUE(game.shows("VYR2 ついにリリース！"));
  game.tap("ChangeGameVersionButtonPush");
  game.wait(19);
  EXPECT_FLOAT_EQ(game.title().audio_ver2->volume(), 0.5f);
  EXPECT_GT(game.title().audio_ver1->volume(), 0);
  game.wait(30);
  EXPECT_EQ(game.title().audio_ver1->volume(), 0);
  EXPECT_EQ(SystemScript::gameVersion, SystemScript::GameVersion::VYR2);
  game.openTitle();
  EXPECT_EQ(game.backgroundX(), -1138);
  EXPECT_FALSE(game.shows("リリース"));
}

TEST(Title, ADragSnapsBackOrSwitchesByItsLength) {
  TitleGame game;
  game.openTitle();
  // Each drag starts from where the last one came to rest. From episode 1, 150 to the left falls
  // short and 210 switches; from episode 2, 130 to the right falls short and 145 switches back.
  // The first drag, to the right, has no episode to reach.
  for (const auto& [by, rest] :
       {std::pair{150.f, 0}, {-150.f, 0}, {-210.f, -1138}, {130.f, -1138}, {145.f, 0}}) {
    game.press({500, 600});
    game.move({500 + by, 600});
    game.release();
    game.wait(45);
    EXPECT_EQ(game.backgroundX(), rest) << by;
  }
}

TEST(Title, APressHeldOverFromTheSceneBeforeDragsNothing) {
  TitleGame game;
  game.press({100, 300});
  game.openTitle();
  EXPECT_EQ(game.backgroundX(), 0);
}

TEST(Title, LightsAStarForEachClearedEnding) {
  TitleGame game;
  // Both lists are written before the title opens. Endings count from 1, so 3 lights the third
  // star and 0 none; 7 lies beyond the six stars of episode 2 and is ignored.
  Store::SetList<int>("KEY_CLEARENDING", {3, 0});
  VYR2::SaveData::SetList<int>("KEY_CLEARENDING_VYR2", {2, 6, 7});
  game.openTitle();
  EXPECT_EQ(litStars(game.title().clearStars), "..*");
  EXPECT_EQ(litStars(game.title().clearStars_ver2), ".*...*");
}

TEST(Title, Episode1ResumesOnlyItsOwnScenes) {
  TitleGame game;
  // An empty name starts at the opening. A name that is not one of episode 1's scenes, be it
  // episode 2's or a path, falls back to main2.
  for (const auto& [saved, ending, loaded] : {std::tuple{"", 0, "opening"},
                                              {"main_b5", 0, "main_b5"},
                                              {"Main_VYR2", 0, "main2"},
                                              {"../x", 0, "main2"},
                                              {"ending", 1, "ending"}}) {
    game.openTitle();
    Store::SetString("KEY_INITSCENE", saved);
    Store::SetInt("KEY_ENDINGKIND", ending);
    game.tap("StartBtn");
    game.wait(22);
    EXPECT_EQ(Scene::name(), loaded) << saved;
  }
}

TEST(Title, AfterAnEndingEpisode1MayKeepItsLevels) {
  TitleGame game;
  for (const auto& [button, level] : {std::pair{"ContinueYesBtn", 9}, {"ContinueNoBtn", 0}}) {
    game.openTitle();
    Store::SetInt("KEY_ENDINGKIND", 2);
    Store::SetInt("KEY_HPLEVEL", 9);
    Store::SetList<int>("KEY_CLEARENDING", {2});
    // Closing the question must decide nothing, so that StartBtn asks it again.
    for (const char* name : {"StartBtn", "ContinueCloseBtn", "StartBtn", button}) game.tap(name);
    game.arrive("opening");
    Store::ReloadSaveData();
    EXPECT_EQ(Store::GetInt("KEY_HPLEVEL"), level);
    EXPECT_EQ(Store::GetInt("KEY_ENDINGKIND"), 0);
    EXPECT_EQ(Store::GetList<int>("KEY_CLEARENDING"), std::vector{2});
  }
}

TEST(Title, Episode2PlaysInJapaneseAndOffersItsSlotsOnceOneIsFilled) {
  TitleGame game({.english = true});
  game.openTitle();
  game.switchEpisode();
  // No slot is filled yet, so this leads straight to the opening; after SaveGame below, the same
  // button offers the slots.
  game.tap("StartBtn");
  game.arrive("OpeningScene_VYR2");
  EXPECT_EQ(SystemScript::language, SystemScript::Japanese);
  game.loadScene("Main_VYR2");
  VYR2::SaveDataManager::SaveGame(VYR2::SaveDataManager::DataKind::Data1);

  game.openTitle();
  EXPECT_TRUE(game.shows("Option"));
  game.tap("StartBtn");
  game.wait(2);
  EXPECT_FALSE(game.control("StartSelect_StrongerNewGame"));
  game.tap("StartSelect_Continue");
  EXPECT_TRUE(game.shows("エリア：拠点"));
  EXPECT_FALSE(game.control("SelectData2"));
  game.tap("SelectData1");
  game.arrive("Main_VYR2");
}

TEST(Options, ARelaunchRemembersVolumesAndLanguage) {
  inOwnProcess([] {
    TitleGame game;
    game.openTitle();
    // The reset undoes sePlusBtn and puts both volumes at 5. Two steps up then give music 7, heard
    // as 0.7, and one step down gives effects 4.
    for (const char* name :
         {"OptionBtn", "sePlusBtn", "volumeResetBtn", "bgmPlusBtn", "bgmPlusBtn", "seMinusBtn"})
      game.tap(name);
    EXPECT_FLOAT_EQ(game.title().audio_ver1->volume(), 0.7f);
    EXPECT_FALSE(game.control("appsBtn")) << "it has no address";
    game.tap("changeEnglish");
    game.arrive("title");
  });
  TitleGame game;
  game.openTitle();
  game.tap("OptionBtn");
  EXPECT_TRUE(game.shows("Delete data"));
  EXPECT_EQ(SystemScript::musicVolume, 7);
  EXPECT_EQ(SystemScript::seVolume, 4);
}

TEST(Options, DeletesOnlyTheSelectedEpisode) {
  TitleGame game;
  Store::SetInt("KEY_HPLEVEL", 9);
  VYR2::SaveData::SetList<int>("KEY_CLEARENDING_VYR2", {1});
  game.openTitle();
  game.switchEpisode();
  for (const char* name : {"OptionBtn", "deleteDataBtn", "deleteYesBtn"}) game.tap(name);
  game.arrive("title");
  EXPECT_EQ(litStars(game.title().clearStars_ver2), "......");
  EXPECT_EQ(Store::GetInt("KEY_HPLEVEL"), 9);
}
