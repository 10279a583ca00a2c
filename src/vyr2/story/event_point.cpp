#include "vyr2/story/event_point.h"

#include "common/save_data.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/item_log.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/records.h"

namespace VYR2 {

namespace {

constexpr float arrivalDelay = 0.5f;

// The player's own shape counts while he walks, the buggy's while he rides.
bool carriesPlayer(const Object& other) {
  return other.tag == (GameManager::playerIsRiding() ? "Buggy" : "Player");
}

// An area change, or a window that the point cannot close, would give control back in mid-script.
bool mustWaitFor(GameState state) {
  using enum GameState;
  return state != Main && state != MenuOpen && state != MapOpen && state != Event && state != GameOver &&
         state != Ending;
}

void giveTool(ItemList item) {
  ItemManager::AddToolItem(item, 1);
  ItemLog::SetLogItem(item);
}

}  // namespace

EventPoint::EventPoint() {
  expose("ViewRecordTextEvent", [this] { ViewRecordTextEvent(); });
  expose("ViewWhiteNoHeadRecordTextEvent", [this] { ViewWhiteNoHeadRecordTextEvent(); });
  expose("GetRecordCopyEvent", [this] { GetRecordCopyEvent(); });
  expose("GetHighEnergyEvent", [this] { GetHighEnergyEvent(); });
  expose("GetWhiteNoHeadRecordCopyEvent", [this] { GetWhiteNoHeadRecordCopyEvent(); });
  expose("SetBuddyGilbert", [this] { SetBuddyGilbert(); });
}

void EventPoint::onEnable() {
  if (playOnAwake) playOnArrival(arrivalDelay);
}

// A scene that is staged in this area must not start in the next one.
void EventPoint::onDisable() {
  cancelCalls();
  contactFlag = false;
}

void EventPoint::playOnArrival(float delay) {
  after(delay, [this] {
    if (mustWaitFor(GameManager::gameState)) return playOnArrival(arrivalDelay);
    PlayEvent();
  });
}

void EventPoint::onContactEnter(Object& other) {
  if (setEventDataList.empty() || GameManager::gameState != GameState::Main || !carriesPlayer(other)) return;
  if (other.tag == "Buggy" && other.name != "buggy_vyr2") return;
  contactFlag = true;
  if (mode == Mode::Contact) PlayEvent();
}

void EventPoint::onContactExit(Object& other) {
  if (carriesPlayer(other)) contactFlag = false;
}

// A finger held for walking would meet the point as he came along, and start a talk nobody asked for: so
// only a press that began on the point counts. Held there from afar, it plays once he arrives, though the
// camera has moved the point from under the finger by then.
void EventPoint::update() {
  if (mode != Mode::Tap || !Input::held() || !contactFlag) return;
  if (Pointer::meant() && Pointer::beganOn(object())) PlayEvent();
}

bool EventPoint::due() const { return hold() && EventManager::CanStart(setEventDataList); }

void EventPoint::PlayEvent() {
  const GameState& state = GameManager::gameState;
  const bool allowed =
      playOnAwake ? state != GameState::GameOver : state == GameState::Main || state == GameState::Ending;
  if (!allowed || !due()) return;
  if (state == GameState::MenuOpen) GameManager::menu->CloseMenu();
  if (state == GameState::MapOpen) GameManager::mapManager->Close();
  eventManager->SetEventData(setEventDataList, autoSaveFlag);
}

void EventPoint::ViewRecordTextEvent() { viewRecord(ItemList::RecordCopy); }

void EventPoint::ViewWhiteNoHeadRecordTextEvent() { viewRecord(ItemList::MonsterRecord); }

void EventPoint::GetRecordCopyEvent() { giveTool(ItemList::RecordCopy); }

void EventPoint::GetWhiteNoHeadRecordCopyEvent() { giveTool(ItemList::MonsterRecord); }

void EventPoint::GetHighEnergyEvent() {
  giveTool(ItemList::HighEnergy);
  GameManager::haveHighEnergy = true;
}

void EventPoint::SetBuddyGilbert() {
  GameManager::followBuddy = Buddy::Gilbert;
  SaveData::SetInt(SaveKey::followBuddy, static_cast<int>(Buddy::Gilbert));
  SaveData::Save();
}

}  // namespace VYR2
