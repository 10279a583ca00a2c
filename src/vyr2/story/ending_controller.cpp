/*
 * Uncovers the ending scene at its start and, when the script calls `ClearEnd`, records the ending
 * reached and then saves the game in the `Continue` slot.
 */
#include "vyr2/story/ending_controller.h"

#include <algorithm>

#include "common/fade.h"
#include "common/save_data.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {

namespace {
constexpr float uncoverStep = 0.05f;
}

EndingController_VYR2::EndingController_VYR2() {
  expose("ClearEnd", [this] { ClearEnd(); });
}

void EndingController_VYR2::start() { fade->FadeOut(uncoverStep); }

void EndingController_VYR2::ClearEnd() {
  SetClear(GameManager::ending);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Continue);
}

void EndingController_VYR2::SetClear(Ending ending) {
  std::vector<int> reached = SaveData::GetList<int>(SaveKey::clearEnding);
  // Keeps the stored list free of duplicates and of values outside the enum; reaching an ending
  // twice leaves it as it was.
  if (isValidEnum(ending) && std::ranges::count(reached, static_cast<int>(ending)) == 0) {
    reached.push_back(static_cast<int>(ending));
    SaveData::SetList(SaveKey::clearEnding, reached);
  }
  SaveData::Save();
}

}  // namespace VYR2
