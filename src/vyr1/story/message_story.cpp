// What the end of a story message sets off: a choice, a goal, a tutorial or an ending.

#include <map>

#include "common/fade.h"
#include "common/save_data.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "vyr1/story/message.h"
#include "vyr1/story/set_story.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

constexpr float tutorialDelay = 0.3f;
constexpr float endingFadeStep = 0.1f;

// Steps whose message clears a goal when it ends, with the goal's id. A step that is not listed
// clears none.
const std::map<STORYKEY, int> goalOfStep = {{STORYKEY::firstItai, 13},      {STORYKEY::secondItaiSelect, 14},
                                            {STORYKEY::firstIsekiArea, 21}, {STORYKEY::firstNoppoDamage, 22},
                                            {STORYKEY::itaiGiveNoppo, 23},  {STORYKEY::firstLookBuggy, 24}};

}  // namespace

// A choice passes through here twice. The end of secondItai opens the choice, leaves the message
// window up and marks that step as told. The answer then shows its own message under
// secondItaiSelect, and the end of that one hides the window and starts the ending or resumes
// play.
void Message::finishStory() {
  const SaveData::Together oneSave;
  if (!offerChoice()) {
    hide();
    if (skey == STORYKEY::secondItaiSelect || skey == STORYKEY::mapcompSelect)
      SetStory::instance->setMessage();
    if (endingKind) {
      startEnding();
    } else {
      resumePlay();
    }
  }
  SetStory::markTold(skey);
}

// Without selectflag the same two steps end like any other message, and play resumes.
bool Message::offerChoice() {
  if (selectflag && skey == STORYKEY::secondItai) {
    setSelect(tr("逃げる", "Escape"), tr("調査を続ける", "Continue"));
  } else if (selectflag && skey == STORYKEY::mapComp) {
    setSelect(tr("帰る", "Return"), tr("帰らない", "Remain"));
  } else {
    return false;
  }
  selectWindow->setActive(true);
  return true;
}

void Message::setSelect(std::string select1, std::string select2) {
  select1Btn->text = std::move(select1);
  select2Btn->text = std::move(select2);
  selectflag = true;
}

// closeChoice leaves skey alone, so it still tells which question was asked. On any other step a
// tap just closes the choice.
void Message::select1BtnTap() {
  closeChoice();
  if (skey == STORYKEY::secondItai)
    return answer(STORYKEY::secondItaiSelect, MessageSet::escape, Ending::Escape);
  if (skey == STORYKEY::mapComp) answer(STORYKEY::mapcompSelect, MessageSet::goHome, Ending::Return);
}

void Message::select2BtnTap() {
  closeChoice();
  // No ending is passed, so endingKind becomes empty and play goes on after the message; the other
  // three answers lead to an ending.
  if (skey == STORYKEY::secondItai) return answer(STORYKEY::secondItaiSelect, MessageSet::carryOn);
  if (skey == STORYKEY::mapComp) answer(STORYKEY::mapcompSelect, MessageSet::remain, Ending::Remain);
}

void Message::closeChoice() {
  selectWindow->setActive(false);
  endObject->setActive(false);
  selectflag = false;
}

// The step and the ending must be in place before the message finishes, since finishStory reads
// both. Each answer overwrites endingKind, so nothing is left of an earlier one.
void Message::answer(STORYKEY key, int messageSet, std::optional<Ending> ending) {
  skey = key;
  endingKind = ending;
  setMessage(MessageList::getMessageList(messageSet), {}, playerFace);
}

// Needs endingKind to be set. The ending is saved before the fade, so closing the app during it
// loses nothing, and the player is locked because the field is still there until the new scene
// loads.
void Message::startEnding() {
  saveEndingReached(*endingKind);
  lockPlayer();
  Scene::find<Fade>("FadeCanvas")->FadeIn(endingFadeStep, [] { Scene::load(endingScene); });
}

// The goal is entered at once, the tutorial is offered 0.3 seconds later. After firstItai, for
// example, goal 13 is cleared.
void Message::resumePlay() {
  releasePlayer();
  after(tutorialDelay, [this] { setTutorial(); });
  if (const auto goal = goalOfStep.find(skey); goal != goalOfStep.end()) {
    tanmatu::instance->setGoalClearedList(goal->second);
  }
}

// The pages depend on the scene at the time of the call; outside these two scenes none is offered.
void Message::setTutorial() {
  if (Scene::name() == baseScene) Tutorial::instance->offerFirstUnseen({TutorialPage::vitals});
  if (Scene::name() == "main_d1")
    Tutorial::instance->offerFirstUnseen({TutorialPage::gathering, TutorialPage::combat});
}

}  // namespace VYR1
