/*
 * Offers tutorial pages one at a time and shows them. start and offerNext choose the first unseen
 * page that suits the scene, and setAlert announces it with a banner, a fading title and a button.
 * Tutorialshow marks the page as seen and locks the player; close releases the player and offers
 * the next page, or leads back to the terminal if the page was opened there.
 */
#include "vyr1/story/tutorial.h"

#include "common/sound_players.h"
#include "platform/motion/animator.h"
#include "platform/ui/label.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/set_story.h"
#include "vyr1/story/terminal.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

using Page = TutorialPage;

// Applied once per update, so a full fade takes about 50 updates.
constexpr float titleFadeStep = 0.02f;
constexpr float titleSeconds = 1.5f;

bool sceneIsOneOf(std::string_view one, std::string_view other) {
  return Scene::name() == one || Scene::name() == other;
}

}  // namespace

bool Tutorial::checkVisible(int checknum) { return seenTutorials.has(checknum); }

// Where a story message is still to come, its end raises the alert instead.
void Tutorial::start() {
  const std::string& scene = Scene::name();
  if (scene == baseScene) {
    if (!checkVisible(Page::vitals) && !SetStory::checkStory(STORYKEY::openingAfter)) return;
    return offerFirstUnseen({Page::vitals, Page::map, Page::rewards});
  }
  if (scene == "main_d1") {
    const bool basicsSeen = checkVisible(Page::gathering) && checkVisible(Page::combat);
    // Once both basics are seen, the story step no longer matters and the rewards page can be
    // offered.
    if (!basicsSeen && !SetStory::checkStory(STORYKEY::firstColdArea)) return;
    return offerFirstUnseen({Page::gathering, Page::combat, Page::rewards});
  }
  if (sceneIsOneOf("main_a1", "main_b1")) return offerFirstUnseen({Page::gathering, Page::rewards});
  if (scene == "main_c1") return offerFirstUnseen({Page::gathering, Page::combat});
  if (sceneIsOneOf("main_a2", "main_b2")) return offerFirstUnseen({Page::combat, Page::rewards});
  if (scene == "main_d2") return offerFirstUnseen({Page::warp, Page::rewards});
  offerFirstUnseen({Page::rewards});
}

void Tutorial::offerNext() {
  if (tutorialnum == Page::vitals) return offerFirstUnseen({Page::map, Page::rewards});
  // After gathering in main_d1, combat comes next if unseen, and otherwise rewards. The page just
  // closed is not offered again, since Tutorialshow has already marked it.
  if (tutorialnum == Page::gathering && sceneIsOneOf("main_c1", "main_d1")) {
    return offerFirstUnseen({Page::combat, Page::rewards});
  }
  if (tutorialnum == Page::map || (tutorialnum == Page::combat && sceneIsOneOf("main_a2", "main_b2"))) {
    return offerFirstUnseen({Page::warp, Page::rewards});
  }
  offerFirstUnseen({Page::rewards});
}

void Tutorial::offerFirstUnseen(std::initializer_list<int> pages) {
  // If every page given has been seen, no alert is raised.
  const auto unseen = std::ranges::find_if_not(pages, checkVisible);
  if (unseen != pages.end()) setAlert(TutorialList::getTutorialList(*unseen));
}

void Tutorial::setAlert(const std::string& tex) {
  if (!alert) return;
  setSE::SE(setSE::Notice);
  showBanner(tex);
  AlertTitle->text = tex;
  // Drops a fade-out still pending from an earlier alert, which would cut the new title short.
  cancelCalls();
  fadeAlert = Phase::FadingIn;
  Tutorialbtn->setActive(true);
}

void Tutorial::showBanner(const std::string& tex) {
  alert_text->text = tex;
  // Switching it off and on plays its entrance again.
  alert->object().setActive(false);
  alert->object().setActive(true);
}

void Tutorial::update() {
  if (fadeAlert != Phase::FadingIn && fadeAlert != Phase::FadingOut) return;
  float& opacity = AlertText->tint.a;
  // The clamp ends a fade at exactly 0 or 1, which the comparisons below rely on.
  opacity = std::clamp(opacity + (fadeAlert == Phase::FadingIn ? titleFadeStep : -titleFadeStep), 0.f, 1.f);
  if (opacity == 0) fadeAlert = Phase::Gone;
  if (opacity < 1) return;
  // Holding makes the next updates return at once, so the fade-out is scheduled a single time.
  fadeAlert = Phase::Holding;
  after(titleSeconds, [this] { setFadeOut(); });
}

void Tutorial::open() {
  alert->setTrigger("popdown");
  Tutorialshow(tutorialnum);
  // The title is hidden at once, so a fade-out still waiting must not start later.
  cancelCalls();
  AlertText->tint.a = 0;
  fadeAlert = Phase::Gone;
}

void Tutorial::Tutorialshow(int n) {
  const TutorialPage* page = TutorialPage::find(n);
  if (!page) return;
  // Copied at opening, so that close knows whether this page came from the terminal.
  _tanmatuflag = tanmatu::tutorialwindowflag;
  setSE::SE(setSE::Tap);
  seenTutorials.add(n);
  weapontab::closeIfPresent();
  if (Tutorialbtn) Tutorialbtn->setActive(false);
  window->setActive(true);
  lockPlayer();
  layOutPage(*page);
}

void Tutorial::close() {
  setSE::SE(setSE::Back);
  window->setActive(false);
  // The player is not released here, because self() takes the lock for the terminal. Its Init then
  // uses up the shared flag and opens the tutorial tab.
  if (_tanmatuflag) return tanmatu::instance->self();
  releasePlayer();
  offerNext();
}

// Unlike close, this neither releases the player nor offers another page. Clearing the flag keeps
// the terminal from opening on its tutorials next time.
void Tutorial::dismiss() {
  window->setActive(false);
  tanmatu::tutorialwindowflag = false;
}

void TutorialBtn::update() {
  MoveSprite::update();
  // Set after the base update, so that the character's x is the one that stands.
  object().setX(character->x());
}

}  // namespace VYR1
