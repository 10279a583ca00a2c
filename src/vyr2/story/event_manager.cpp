#include "vyr2/story/event_manager.h"

#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/start_order.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/story/tutorial_manager.h"

// The frame loop and the hand-overs from one script to the next. The steps are in event_steps.cpp and
// event_object_steps.cpp, the quote window in event_quotes.cpp.
namespace VYR2 {

namespace {
constexpr float selectWindow_middleSizeH = 376;
constexpr float selectWindow_largeSizeH = 486;
constexpr int choicesInMiddleSize = 2;
// A hold is not put back: the creature may have let go while the script ran, and would not do so again.
void giveStateBack(PlayerController& player, PlayerState before) {
  if (before != PlayerState::canNotMove && before != PlayerState::canNotMove_damaged) {
    player.playerState = before;
  } else if (player.playerState == PlayerState::eventPlay) {
    player.playerState = PlayerState::stay;
  }
}

// A script may walk or turn a rider's hidden body: he is given back his seat, and with it the wheel. One set
// down during it is on his feet.
void handPlayerBack(PlayerState before) {
  const Ref<PlayerController> player = GameManager::targetPlayer;
  if (!player) return;
  giveStateBack(*player, before);
  if (GameManager::playerIsRiding()) {
    GameManager::targetBuggy->seatRider();
  } else if (player->playerState == PlayerState::buggyRide) {
    player->playerState = PlayerState::stay;
  }
}

}  // namespace

EventManager::EventManager() { order = StartOrder::services; }

void EventManager::start() {
  isWaiting = !playOnAwake;
  textFirstPosition = quoteText->object().localPosition;
}

void EventManager::update() {
  if (selectFlag) return;
  if (!std::exchange(isWaiting, true)) advance();
  if (Input::pressed() && !selectFlag) onPress();
}

void EventManager::advance() {
  if (eventIndex < setEventDataList.size()) {
    // A copy, since the step may replace the list that holds it.
    const EventData step = setEventDataList[eventIndex++];
    SetEvent(step);
  } else if (temp_eventDataList.empty()) {
    finishScript();
  } else {
    handOver(std::exchange(temp_eventDataList, {}));
  }
}

// A finger that tapped through the scene may still be down on a tap for it as the field comes back, a while
// after its last line closed; one that has walked him since before it began walks on.
void EventManager::finishScript() {
  Pointer::windowClosed(scriptBegan_);
  GameManager::gameState = GameState::Main;
  handPlayerBack(setPlayerState);
  if (GameManager::targetBuggy && CheckFlag(EventFlagList::COULDNOT_FIND_ANIK)) {
    GameManager::targetBuggy->object().setActive(true);
  }
  autoSaveFlag = true;
  if (GameManager::tutorial) GameManager::tutorial->CheckTutorial();
}

void EventManager::SetEventData(const EventScript& list, bool autoSave) {
  if (!CanStart(list)) return;
  abandonScript();
  autoSaveFlag = autoSave;
  scriptBegan_ = Pointer::now();
  handOver(list);
}

void EventManager::CancelEvent() {
  abandonScript();
  setEventDataList.clear();
  eventIndex = 0;
  isWaiting = true;
  GameManager::gameState = GameState::Main;
}

// Nothing that the old script has left pending may move the next one on.
void EventManager::abandonScript() {
  ++scriptsDropped_;
  temp_eventDataList.clear();
  if (std::exchange(selectFlag, false)) selectWindow->setActive(false);
  if (speaking()) EndQuote();
}

Action EventManager::gateOpener() {
  return [manager = Ref(this), dropped = scriptsDropped_] {
    if (manager && manager->scriptsDropped_ == dropped) SetWaitingFalse();
  };
}

void EventManager::handOver(EventScript list) {
  // Run as a step, a branch that misses would take the continuation with it.
  while (!list.empty() && !CanStart(list)) list.erase(list.begin());
  setEventDataList = std::move(list);
  eventIndex = 0;
  isWaiting = false;
  takeOverPlayer();
  if (GameManager::gameState == GameState::Ending) return;

  GameManager::gameState = GameState::Event;
  if (autoSaveFlag && GameManager::targetPlayer) SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  const Ref<TutorialManager> tutorial = GameManager::tutorial;
  if (tutorial && tutorial->alertPopup) tutorial->alertPopup->object().setActive(false);
}

void EventManager::takeOverPlayer() {
  const Ref<PlayerController> player = GameManager::targetPlayer;
  if (!player) return;
  if (player->playerState == PlayerState::vein) {
    player->SetAnimation("pickel", false);
    player->playerState = PlayerState::stay;
  }
  setPlayerState = player->playerState;
}

void EventManager::keepRestAsContinuation() {
  temp_eventDataList.assign(setEventDataList.begin() + static_cast<ptrdiff_t>(eventIndex),
                            setEventDataList.end());
}

void EventManager::runBranch(const EventData& step) {
  temp_eventDataList.clear();
  const BranchData* taken = step.holdingBranch();
  if (taken) VYR2Debug::eventMemo = taken->memo;
  if (!taken || taken->script().empty()) return SetWaitingFalse();

  if (taken->afterEventPlay) keepRestAsContinuation();
  handOver(taken->script());
  closeFrameUnlessQuoteFollows();
}

void EventManager::runSelect(const EventData& step) {
  selectFlag = true;
  keepRestAsContinuation();
  selectWindow->destroyChildren();
  const int count = static_cast<int>(step.selectData.size());
  selectWindow->size.y = count <= choicesInMiddleSize ? selectWindow_middleSizeH : selectWindow_largeSizeH;
  for (int i = 0; const SelectData& choice : step.selectData) {
    const Ref<Button> button = addChoiceButton(i++);
    button->title->text = choice.selectTitle.get();
    button->onClick = bind(Ref(this), &EventManager::takeChoice, choice.script());
  }
  selectWindow->setActive(true);
}

void EventManager::takeChoice(EventScript list) {
  handOver(std::move(list));
  closeFrameUnlessQuoteFollows();
  selectFlag = false;
  selectWindow->setActive(false);
}

}  // namespace VYR2
