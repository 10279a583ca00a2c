#include "vyr2/core/save_data_manager.h"

#include "common/debug.h"
#include "common/save_data.h"
#include "common/single_instance.h"
#include "platform/core/clock.h"
#include "vyr2/core/carry_over.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_game_data.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

namespace {

using G = GameManager;
using DataKind = SaveDataManager::DataKind;

constexpr float noticeSeconds = 3;

struct Slot {
  const char* key;
  bool (*saveSpawns)();
  void (*loadSpawns)();
};

// In the order of `DataKind`.
constexpr Slot slots[] = {
    {SaveKey::autoSaveGameData, SaveSponeData::SaveAuto, SaveSponeData::LoadAuto},
    {SaveKey::saveGameData1, SaveSponeData::SaveData1, SaveSponeData::LoadData1},
    {SaveKey::saveGameData2, SaveSponeData::SaveData2, SaveSponeData::LoadData2},
    {SaveKey::saveGameData3, SaveSponeData::SaveData3, SaveSponeData::LoadData3},
    {SaveKey::continueSaveGameData, nullptr, nullptr},
};

const Slot& slotOf(DataKind kind) { return slots[static_cast<int>(kind)]; }

// What a new game forgets.
constexpr const char* keysOfOneGame[] = {SaveKey::lifeLevel,
                                         SaveKey::initLife,
                                         SaveKey::batteryLevel,
                                         SaveKey::initBattery,
                                         SaveKey::knifeLevel,
                                         SaveKey::buggyLevel,
                                         SaveKey::initBuggyBattery,
                                         SaveKey::initWeapon,
                                         SaveKey::itemData,
                                         SaveKey::initMap,
                                         SaveKey::mapPinData,
                                         SaveKey::continueCount,
                                         SaveKey::repairSpaceShipItemData,
                                         SaveKey::repairSpaceShipFlag,
                                         SaveKey::followBuddy,
                                         SaveKey::haveSimpleBaseCampBattery,
                                         SaveKey::haveSimpleBaseCampSendAcceptTime,
                                         GoalKey::killEnemyCount,
                                         GoalKey::allItemProceccing,
                                         GoalKey::collectStone,
                                         SaveKey::goalClearList,
                                         SaveKey::rewardGetList,
                                         SaveKey::bigOctopusData,
                                         SaveKey::haveItemList,
                                         SaveKey::stockItemList,
                                         SaveKey::drinkData,
                                         SaveKey::setSimpleBaseCampList,
                                         SaveKey::saveGameStatus,
                                         SaveKey::savePlayerStatus,
                                         SaveKey::saveBuggyStatus};

// Whatever a game has just been loaded or started with is already in the store, so the next autosave may
// wait its full time, even if the clock has run on at the title.
void prepareGame() {
  G::ResetStaticData();
  MapManager::mapPointCell.reset();
  MapManager::mapViewTexture.reset();
  if (SaveDataManager::instance) SaveDataManager::instance->savingTime = 0;
}

// A stronger new game is in no slot until its first autosave, which is therefore what spends the continue
// snapshot. Quit before then, it can be started again.
bool continueSpentByAutosave = false;

void startNewGame(std::optional<SaveGameData> cleared) {
  continueSpentByAutosave = cleared.has_value();
  for (const char* key : keysOfOneGame) SaveData::Remove(key);
  if (cleared) {
    carryOverItems(*cleared);
    cleared->writeLevels();
    cleared->writeItems();
  }
  EventFlag::AllResetEventFlag();
  prepareGame();
  // Saved at once, since a slot copies the file and not what is in memory.
  SaveSponeData::RemoveAll();
  SaveSponeData::Save();
}

bool copyAutoSlotForContinue() {
  if (!SaveDataManager::hasSnapshot(DataKind::Auto)) return false;
  SaveData::SetString(SaveKey::continueSaveGameData, SaveData::GetString(SaveKey::autoSaveGameData));
  return SaveData::Save();
}

bool inMainScene() { return static_cast<bool>(G::targetPlayer); }

// The notice speaks of the game under way: the title or an ending that follows close on a save shows none.
bool showsTheGame() { return Scene::name() == "Main_VYR2" || Scene::name() == "SpaceShipScene"; }

// A game that is over has no field to come back to: the player chooses how it goes on.
bool mayBeSaved() { return inMainScene() && G::life > 0 && G::gameState != GameState::GameOver; }

// The timed autosave waits for the end of a script, an ending or a move between areas.
bool busy() {
  return G::gameState == GameState::Event || G::gameState == GameState::Ending ||
         G::gameState == GameState::AreaChange;
}

}  // namespace

bool SaveDataManager::SaveGame(DataKind dataKind, Notice notice) {
  if (dataKind == DataKind::Continue) return copyAutoSlotForContinue();
  if (!mayBeSaved()) return false;
  const SaveGameData data = SaveGameData::capture();
  if (dataKind == DataKind::Auto) {
    data.writeAutosavedKeys();
    SaveData::SetString(SaveKey::playTime, data.playTime);
    if (std::exchange(continueSpentByAutosave, false)) SaveData::Remove(SaveKey::continueSaveGameData);
  }
  SaveData::SetClass(slotOf(dataKind).key, data);
  const bool spawnsWritten = slotOf(dataKind).saveSpawns();
  const bool written = SaveData::Save() && spawnsWritten;
  reportAutosave(dataKind, written && notice == Notice::Shown);
  return written;
}

void SaveDataManager::reportAutosave(DataKind dataKind, bool announced) {
  if (dataKind != DataKind::Auto) return;
  autoSaveFlag = true;
  autoSaveAnnounced = announced;
}

void SaveDataManager::LoadGame(DataKind dataKind) {
  const DataKind kind = std::min(dataKind, DataKind::Data3);
  const std::optional<SaveGameData> data = snapshotIn(kind);
  if (!data) {
    Debug::Log("データなし");
    return ResetData();
  }
  continueSpentByAutosave = false;
  slotOf(kind).loadSpawns();
  data->writeLiveKeys();
  SaveData::Save();
  prepareGame();
}

void SaveDataManager::ResetData() { startNewGame(std::nullopt); }

void SaveDataManager::LoadContinueSaveData() { startNewGame(snapshotIn(DataKind::Continue)); }

void SaveDataManager::AllSaveDataResetVYR2() {
  SaveData::Clear();
  ResetData();
}

bool SaveDataManager::hasSnapshot(DataKind dataKind) { return snapshotIn(dataKind).has_value(); }

std::optional<SaveGameData> SaveDataManager::snapshotIn(DataKind dataKind) {
  return SaveData::FindClass<SaveGameData>(slotOf(dataKind).key);
}

void SaveDataManager::start() { keepSingleInstance(*this); }

void SaveDataManager::update() {
  savingTime += Time::delta;
  if (savingTime >= Default::savingTime && inMainScene()) {
    if (G::inBossFight()) {
      savingTime = 0;
    } else if (!busy()) {
      SaveGame(DataKind::Auto);
    }
  }
  if (std::exchange(autoSaveFlag, false)) {
    savingTime = 0;
    if (autoSaveAnnounced) showNotice();
  }
  if (!showsTheGame()) noticeShown = false;
  if (noticeShown) autoSaveEffect->setActive(true);
}

// The next scene's first picture is drawn before its first frame, which tells whether it may show the notice.
void SaveDataManager::onSceneChange() { autoSaveEffect->setActive(false); }

void SaveDataManager::showNotice() {
  noticeShown = true;
  autoSaveEffect->setActive(true);
  cancelCalls();
  after(noticeSeconds, [this] { HiddenAutoSaveEffect(); });
}

void SaveDataManager::HiddenAutoSaveEffect() {
  noticeShown = false;
  autoSaveEffect->setActive(false);
}

}  // namespace VYR2
