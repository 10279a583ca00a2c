/*
 * Shows fixed messages once each, as a small state machine run every frame. In the main state
 * `update` tests the triggers, and `showOnce` switches the game to the event state and closes the
 * gate `GameManager::isWaiting`. Once something else opens that gate, `finish` gives the game back
 * and records the message as shown.
 */
#include "vyr2/story/event_manager_old.h"

#include <array>

#include "common/language.h"
#include "common/save_data.h"
#include "platform/io/content.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/message_controller.h"

namespace VYR2 {

namespace {

// Indexed by the value of `EventList`, so both must keep the same order: `firstHalfBattery` is 0
// and finds the first key. `GetKey` throws for a value past the end.
constexpr std::array keys{"STORYKEY_FIRSTHALFBATTERY", "STORYKEY_FIRSTBACKTOSPACESHIP",
                          "STORYKEY_FIRSTLOOKWHITEMOTHER", "STORYKEY_PLAYTIME8MINUTESPASS"};
constexpr int64_t secondsPerHour = 3600;
constexpr int64_t eightMinutes = 480;

std::vector<std::string> linesOf(EventList event) {
  std::vector<std::string> lines;
  for (const Content& line : Content::load("content/vyr2/story/messages.yaml").items(enumName(event))) {
    lines.push_back(line.as<Text>().get());
  }
  return lines;
}

}  // namespace

const char* EventKey::GetKey(EventList event) { return keys.at(static_cast<size_t>(event)); }

void EventKey::AllReset() {
  for (const char* key : keys) SaveData::Remove(key);
}

void EventManagerOld::update() {
  if (GameManager::gameState == GameState::Main) {
    if (GameManager::battery <= GameManager::fullBattery() / 2) showOnce(EventList::firstHalfBattery);
    if (static_cast<int64_t>(GameManager::playTime) % secondsPerHour >= eightMinutes) {
      showOnce(EventList::playTime8MinitesPass);
    }
  }
  // `isEvent` keeps an open gate from ending a message that was never begun.
  if (isEvent && !GameManager::isWaiting) finish();
}

void EventManagerOld::showOnce(EventList event) {
  if (SaveData::GetBool(EventKey::GetKey(event), false)) return;
  eventList = event;
  isEvent = true;
  GameManager::gameState = GameState::Event;
  // Closed here, or `update` could end the message in the frame that opened it.
  GameManager::isWaiting = true;
  message->SetMessage(linesOf(event), CharacterList::AtsushiTakahashi);
  message->FlameIn();
}

void EventManagerOld::finish() {
  isEvent = false;
  GameManager::isWaiting = true;
  GameManager::gameState = GameState::Main;
  message->FlameOut();
  // Written only at the end, so a message cut short before this is shown again.
  SaveData::SetBool(EventKey::GetKey(eventList), true);
  SaveData::Save();
}

}  // namespace VYR2
