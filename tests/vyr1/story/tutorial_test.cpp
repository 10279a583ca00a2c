/*
 * Checks which tutorial page each place offers, how pages are opened and turned, and that the
 * offer beside the helmet and its banner keep clear of other controls. Tests first save the pages
 * already seen, then enter a scene and read pageOnOffer or press btn_tutorial. Those about where
 * the offer lies and which presses it takes switch its button on by hand, so they don't depend on
 * a page being due.
 */
#include "vyr1/story/tutorial.h"

#include <gmock/gmock.h>

#include "common/system_script.h"
#include "platform/ui/label.h"
#include "story_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/vein.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/enemy.h"

namespace VYR1 {
namespace {

using Numbers = std::vector<int>;

// Below every page number, since pages begin at 0.
constexpr int nothing = -1;

void haveSeen(const Numbers& pages) { SaveData::SetList(keyOf(KEY::tutorialVisible), pages); }
// The number counts only while the button is up, so one that is still set without a button is not
// taken for an offer.
int pageOnOffer() { return Tutorial::instance->Tutorialbtn->activeSelf() ? Tutorial::tutorialnum : nothing; }

TEST(Vyr1Tutorials, ANewGameIsLedFromPageToPageOnceTheFirstMessageHasEnded) {
  StoryGame game({STORYKEY::openingAfter});
  haveSeen({});
  game.loadScene(baseScene);
  ASSERT_TRUE(game.awaitMessage());
  EXPECT_EQ(pageOnOffer(), nothing);
  game.read();
  // page counts the rounds and is not a page's number: the pages met are 4, 5, 8 and 12. Its
  // remainder gives 0, 1, 0, 1, so the controls that share the name btn_tutorial are pressed in
  // turn.
  for (int page = 0; page < 4; ++page) {
    game.wait(40);
    game.tap("btn_tutorial", page % 2);
    EXPECT_FALSE(playerInControl());
    game.tapWhenShown("closeTutorial");
  }
  game.wait(40);
  EXPECT_EQ(seenTutorials.all(), (Numbers{4, 5, 8, 12}));
  EXPECT_FALSE(game.control("btn_tutorial"));
  EXPECT_TRUE(playerInControl());
}

TEST(Vyr1Tutorials, EachPlaceOffersItsOwnPage) {
  StoryGame game;
  // The pages seen decide as much as the place does. In main2 an empty list offers 4, {4} offers 5
  // and {4, 5} offers 12, while main_c1 has nothing more to offer after 0 and 1.
  const struct {
    const char* scene;
    Numbers seen;
    int offered;
  } cases[] = {
      {"main2", {}, 4},     {"main2", {4}, 5},   {"main2", {4, 5}, 12},        {"main_a1", {}, 0},
      {"main_b1", {0}, 12}, {"main_c1", {0}, 1}, {"main_c1", {0, 1}, nothing}, {"main_b2", {}, 1},
      {"main_d1", {0}, 1},  {"main_d2", {}, 8},  {"main_a3", {}, 12},          {"main_a3", {12}, nothing}};
  for (const auto& [scene, seen, offered] : cases) {
    haveSeen(seen);
    game.standIn(scene, -5);
    EXPECT_EQ(pageOnOffer(), offered) << scene;
    if (offered != nothing) {
      EXPECT_FALSE(Tutorial::instance->alert_text->text.empty()) << scene;
    }
  }
}

TEST(Vyr1Tutorials, TheSnowWaitsForItsMessage) {
  StoryGame game({STORYKEY::firstColdArea});
  haveSeen({});
  game.standIn("main_d1", 40);
  EXPECT_EQ(pageOnOffer(), nothing);
  game.read();
  game.wait(20);
  EXPECT_EQ(pageOnOffer(), TutorialPage::gathering);
}

TEST(Vyr1Tutorials, TheRadarsPageIsReachedByItsBannerAlone) {
  StoryGame game;
  // With page 12 seen, the button beside the helmet stays off, and the banner is the only
  // btn_tutorial left to press.
  haveSeen({12});
  game.standIn("main_a4", 40);
  alertToTutorial(ItemTutorial::Radar);
  game.wait(30);
  EXPECT_EQ(pageOnOffer(), nothing);
  game.tap("btn_tutorial");
  EXPECT_TRUE(Tutorial::checkVisible(TutorialPage::radar));
}

TEST(Vyr1Tutorials, TheShipShowsItsPageOnceAndItsButtonsTurnIt) {
  StoryGame game;
  haveSeen({});
  characterset::mode = characterset::Mode::Upgrade;
  game.loadScene(characterset::sceneName);
  game.tapWhenShown("nextPage");
  EXPECT_TRUE(game.shows("Upgrade method (weapon)"));
  game.tap("previousPage");
  game.tap("closeTutorial");
  // One visit leaves two pages seen, the one shown first and the one turned to, so the next load
  // opens no page by itself.
  EXPECT_EQ(seenTutorials.all(), (Numbers{2, 10}));
  game.loadScene(characterset::sceneName);
  game.wait(10);
  EXPECT_FALSE(game.control("closeTutorial"));
}

TEST(Vyr1Tutorials, EveryPageCanBeShownAndFitsInBothLanguages) {
  StoryGame game;
  game.standIn(baseScene, 9);
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = language;
    // Pages 0 to 12 are shown one after another without closing the window, so each call has to
    // replace the title and text of the page before.
    for (int page = 0; page <= 12; ++page) {
      Tutorial::instance->Tutorialshow(page);
      game.wait(1);
      const Label& body = *Tutorial::instance->window->findChild("Text (1)")->get<Label>();
      EXPECT_FALSE(body.overflows()) << page;
      EXPECT_FALSE(body.text.empty()) << page;
      EXPECT_FALSE(TutorialPage::find(page)->title.get().empty()) << page;
    }
  }
}

TEST(Vyr1Tutorials, TheOfferBesideTheHelmetMeetsNoButtonOfTheField) {
  StoryGame game;
  game.rideIn("main_a9", 0);
  const float vein = Scene::findAll<koumyaku>().front()->object().x();
  // The cases run in order and build on each other: the second gets off the buggy that the first
  // came in, and the third walks away from the vein and back on foot.
  const struct {
    const char* state;
    std::function<void()> enter;
  } cases[] = {
      {"riding at a vein", [&] { game.rideIn("main_a9", vein); }},
      {"beside the buggy at a vein", [&] { game.tap("getoffbtn"); }},
      {"walking at a vein",
       [&] {
         game.walkTo(vein + 4);
         game.walkTo(vein);
       }},
  };
  for (const auto& [state, enter] : cases) {
    enter();
    Tutorial::instance->Tutorialbtn->setActive(true);
    game.wait(30);
    // The vein's own button has to be on screen, or finding no overlap would say nothing about it.
    ASSERT_TRUE(game.control("pickelBtnDown")) << state;
    // Through a whole bob of the offer.
    for (int step = 0; step < 120; step += 10) {
      EXPECT_THAT(game.controlsMeeting("btn_tutorial"), testing::IsEmpty()) << state;
      game.wait(10);
    }
  }
}

TEST(Vyr1Tutorials, TheOfferBesideTheHelmetStandsAsideWhileThePlayerFights) {
  StoryGame game;
  game.standIn("main_a2", findArea("main_a2")->left.x + 1);
  weaponbtn::btnset(weaponbtn::Weapon::Knife);
  const auto foe = Scene::find<enemyAI>("enemy_a2_un2");
  move& player = Vyr1Game::player();
  // Puts the player 1.5 units from the enemy, on the side given by the sign of muki. With the
  // enemy at x 10 and a positive muki he stands at 11.5, and he keeps his own height.
  player.placeAt({foe->object().x() + sign(foe->muki) * 1.5f, player.pos.y});
  Tutorial::instance->Tutorialbtn->setActive(true);
  // Until the camera has come along.
  game.wait(90);
  ASSERT_TRUE(player.attacking());
  EXPECT_FALSE(game.control("btn_tutorial"));
  // With the enemies gone the fight ends, and the offer must come back and take a tap.
  for (const auto& creature : Scene::findAllByTag("enemy")) creature->destroy();
  game.wait(10);
  ASSERT_FALSE(player.attacking());
  game.tap("btn_tutorial");
  EXPECT_TRUE(Tutorial::instance->window->active());
}

TEST(Vyr1Tutorials, TheOfferBesideTheHelmetOpensOnlyForAPressThatBeganOnIt) {
  StoryGame game;
  game.standIn("main_a1", 5);
  Tutorial::instance->Tutorialbtn->setActive(true);
  game.wait(30);
  // Where it lies now, or lay last, once it has gone.
  Vec2 lastSeen;
  const auto offer = [&] {
    if (const auto shown = game.control("btn_tutorial")) lastSeen = shown->tapPoint;
    return lastSeen;
  };
  // One that walks him until the offer lies under it.
  game.press(offer() + Vec2{0, -160});
  for (int step = 0; step < 20; ++step) {
    // The offer moves along with the walking player, so the finger is sent after it at each step.
    // It is lifted over the offer, but the press began 160 away and so must not open the page.
    game.move(offer());
    game.wait(1);
  }
  game.release();
  EXPECT_FALSE(Tutorial::instance->window->active());
  game.wait(30);
  game.tap(offer());
  EXPECT_TRUE(Tutorial::instance->window->active());
}

// It pops up larger than it stays.
TEST(Vyr1Tutorials, TheOffersBannerMeetsTheMinimapAtNoStepOfItsPop) {
  StoryGame game;
  game.standIn("main_a1", 5);
  Tutorial::instance->showBanner("Radar");
  float widest = 0, last = 0;
  for (int step = 0; step < 30; ++step) {
    game.wait(1);
    const auto banner = game.control("btn_tutorial");
    ASSERT_TRUE(banner) << "step " << step;
    // Keeps the widest box and the latest one. If the widest is no wider than the last, the banner
    // did not pop, and the overlap checks missed the size they are meant for.
    widest = std::max(widest, banner->box.w);
    last = banner->box.w;
    EXPECT_THAT(game.controlsMeeting("minimap_bgLine"), testing::IsEmpty()) << "step " << step;
  }
  EXPECT_GT(widest, last) << "the banner did not pop";
}

TEST(Vyr1Tutorials, AFingerHeldAheadOfTheHelmetWalksThePlayerAndOpensNoPage) {
  StoryGame game;
  const Area& area = *findArea("main_a1");
  // Near the ends, where the camera stands still and the player walks up to the finger.
  for (const float ahead : {180.f, -180.f}) {
    // He starts one unit inside the end he will walk away from: the left end for a finger to his
    // right, the right end for one to his left.
    game.standIn(area.name, ahead > 0 ? area.left.x + 1 : area.right.x - 1);
    Tutorial::instance->Tutorialbtn->setActive(true);
    // Taken once, before he walks, so it stays the fixed point from which both the finger and his
    // final place are measured.
    const Vec2 helmet = game.onScreen(Vyr1Game::player().object().position().xy() + Vec2{0, 0.4f});
    game.press(helmet + Vec2{ahead, 0});
    game.wait(90);
    game.release();
    EXPECT_FALSE(Tutorial::instance->window->active()) << ahead;
    // With ahead at 180 he must have come 180 along the screen, give or take 8, which shows that
    // the press was taken as walking.
    EXPECT_NEAR(game.onScreen(Vyr1Game::player().object().position().xy()).x, helmet.x + ahead, 8) << ahead;
  }
}

}  // namespace
}  // namespace VYR1
