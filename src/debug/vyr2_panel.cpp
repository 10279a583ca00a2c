// The panel's pages, levels, flags and jumps. Its items are in vyr2_panel_items.cpp.
#include "debug/vyr2_panel.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/fade.h"
#include "common/save_data.h"
#include "platform/ui/form_controls.h"
#include "vyr2/actors/buddy_controller.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/next_area.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float endingFadeStep = 0.05f;

const std::vector<EventFlagList>& flags() { return enumValues<EventFlagList>(); }
const std::vector<TutorialKind>& tutorials() { return enumValues<TutorialKind>(); }

// False if the field holds no number.
bool takeLevel(const NumberField& field, int& level) {
  // Text that is no number writes the old level back: at level 3, "x" leaves 3 and the result is
  // false.
  level = field.value().value_or(level);
  return field.value().has_value();
}

void switchOff(const std::vector<Ref<Toggle>>& toggles) {
  for (const Ref<Toggle>& toggle : toggles) toggle->setOn(false);
}

}  // namespace

// With one area taken out, a position in this list need not match the enum's. The dropdown has to
// be filled from here, as MoveAreaButton() looks its choice up here.
std::vector<AreaList> DebugPanel::warpAreas() {
  std::vector<AreaList> areas = enumValues<AreaList>();
  std::erase(areas, AreaList::UnderGroundBossArea);
  return areas;
}

std::string DebugPanel::numbered(size_t index, std::string_view name) {
  return fmt::format("{}.[{}]", index + 1, name);
}

void DebugPanel::start() {
  itemNumField.set(1);
  batteryLevelField.set(G::batteryLevel);
  lifeLevelField.set(G::lifeLevel);
  knifeLevelField.set(G::knifeLevel);
  buggyLevelField.set(G::buggyLevel);
  // Toggles and flags are matched by index alone, so there must be a toggle for each flag, in the
  // enum's order.
  for (size_t i = 0; i < flags().size(); ++i) flagToggles[i]->setOn(EventManager::CheckFlag(flags()[i]));
  for (size_t i = 0; i < tutorials().size(); ++i) {
    tutorialToggles[i]->setOn(TutorialManager::CheckVisibled(tutorials()[i]));
  }
}

void DebugPanel::SetPageButton(int page) {
  // Any other number opens the third page: 7 and -1 both become 2.
  if (page != 0 && page != 1) page = 2;
  for (int i = 0; i < std::ssize(debugSubWindows); ++i) {
    debugSubWindows[i]->setActive(i == page);
    pageButtons[i]->selected = i == page;
  }
}

void DebugPanel::SetBatteryLevel() {
  // Leaves before the refill, so a field without a number does not top up the battery.
  if (!takeLevel(batteryLevelField, G::batteryLevel)) return;
  // The gauge and the charge come after the level, so that both are set with the new one in place.
  batteryManager->SetGage();
  G::battery = G::fullBattery();
}

void DebugPanel::SetLifeLevel() {
  if (!takeLevel(lifeLevelField, G::lifeLevel)) return;
  lifeManager->SetGage();
  G::life = G::fullLife();
}

// No gauge or fill depends on this level here, so the result is not needed.
void DebugPanel::SetKnifeLevel() { takeLevel(knifeLevelField, G::knifeLevel); }

void DebugPanel::SetBuggyLevel() { takeLevel(buggyLevelField, G::buggyLevel); }

// Clears the toggles and no flag; the flags change when SetFlagButton() is pressed.
void DebugPanel::RemoveAllCheck() { switchOff(flagToggles); }

void DebugPanel::SetFlagButton() {
  for (size_t i = 0; i < flags().size(); ++i) EventFlag::Set(flags()[i], flagToggles[i]->isOn());
}

void DebugPanel::ShowEventFlagView() {
  for (size_t i = 0; i < flags().size(); ++i) {
    // Reads the game's flags and not the toggles, so a choice that has not been set yet does not
    // show.
    const bool on = EventManager::CheckFlag(flags()[i]);
    eventFlagTextList[i]->text = fmt::format("{} - [{}]", numbered(i, enumName(flags()[i])),
                                             on ? "<color=red>ON</color>" : "<color=white>OFF</color>");
  }
  eventFlagView->setActive(true);
}

void DebugPanel::RemoveAllCheck_Tutorial() { switchOff(tutorialToggles); }

void DebugPanel::SetTutorialButton() {
  // None marks the end of the list and has no entry in the store. A tutorial placed after it in
  // the enum would not be saved.
  for (size_t i = 0; tutorials()[i] != TutorialKind::None; ++i) {
    SaveData::SetBool(enumName(tutorials()[i]), tutorialToggles[i]->isOn());
  }
  SaveData::Save();
}

void DebugPanel::MoveAreaButton() {
  const auto entry =
      std::ranges::find(moveAreaDatas, warpAreas()[areaDropdown->value()], &MoveAreaData::area);
  // An area without an entry leaves the window open and the choice as it was.
  if (entry == moveAreaDatas.end()) return;
  // An entry without an arrow moves nobody, but the window still closes and the choice is reset.
  if (entry->arrow() != Exit::None) entry->nextArea->DebugMoveScene(entry->arrow());
  CloseDebugWindow();
  areaDropdown->setValue(0);
}

void DebugPanel::SetBuddyButton() {
  // Must run before the buddy changes, because it asks who has been following until now. With a
  // limit of 10, a weight of 11 moves items and a weight of 10 does not.
  if (G::followBuddy == Buddy::Anik && G::bagWeight > G::MAXBagWeight) BuddyController::MoveItem();
  G::followBuddy = enumValues<Buddy>()[buddyDropdown->value()];
  buddyDropdown->setValue(0);
}

void DebugPanel::SetSBCButton() {
  if (G::area == AreaList::BaseCamp || kindOf(G::area) == AreaKind::UnderGround) {
    // The dialog lies under the panel.
    CloseDebugWindow();
    return G::dialog->SetDialog("このエリアには設置できません", true);
  }
  addCampAtPlayer();
  // Unlike the levels and the buddy, a new camp is saved at once.
  SaveData::Save();
}

void DebugPanel::EncountBigOctopus() {
  EventFlag::Write(EventFlagList::BIG_OCTOPUS_COUNT, true);
  G::octpus->get<OctpusBigController>()->emerge();
  // Her own coming brings her music only when she is met again; called here, she brings it at once.
  MainSoundController::SetMusic(Music::BigOctopus, MusicFadeType::IN);
  CloseDebugWindow();
}

void DebugPanel::SetGameState_Main() { G::gameState = GameState::Main; }

void DebugPanel::SetGameState_Event() { G::gameState = GameState::Event; }

void DebugPanel::ViewEnding(Ending endNo) {
  G::ending = endNo;
  G::gameState = GameState::Ending;
  // The scene is loaded from the fade's callback, by which time the ending and the state are
  // already set.
  G::fade->FadeIn(endingFadeStep, [] { Scene::load("EndingScene_VYR2"); });
}

void DebugPanel::SaveData_Auto() { SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto); }

void DebugPanel::DeleteAllData() {
  // Set before the load, because onSceneChange() reads it on the way out. A scene change for
  // another reason finds it false and wipes nothing.
  wipeOnLeaving_ = true;
  Scene::load("Main_VYR2");
}

// Only now, so that nothing of the old game can write to the emptied stores.
void DebugPanel::onSceneChange() {
  if (wipeOnLeaving_) SaveDataManager::AllSaveDataResetVYR2();
}

}  // namespace VYR2
