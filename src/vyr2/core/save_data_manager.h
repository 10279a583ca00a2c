#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace VYR2 {

struct SaveGameData;

// Moves the game between the store's live keys and the slots' snapshots. As a component, kept across
// loads, it runs the timed autosave.
class SaveDataManager : public Component {
 public:
  // `Continue` is the copy of the auto slot that a cleared game leaves for a stronger new one.
  enum class DataKind { Auto = 0, Data1 = 1, Data2 = 2, Data3 = 3, Continue = 4 };

  // Whether an autosave tells the player so: one made on the way out of the game does not.
  enum class Notice { Shown, Silent };

  // Every kind but `Continue` needs the main scene with a living player, and does nothing elsewhere. Whether
  // the slot reached the disk.
  static bool SaveGame(DataKind dataKind, Notice notice = Notice::Shown);
  // Each of these prepares the live keys; the caller then loads a scene.
  static void LoadGame(DataKind dataKind);
  static void ResetData();
  // The continue snapshot is spent by the first autosave of the game that it starts.
  static void LoadContinueSaveData();
  // Deletes all of episode 2: slots, cleared endings and seen tutorials too.
  static void AllSaveDataResetVYR2();

  static bool hasSnapshot(DataKind dataKind);
  static std::optional<SaveGameData> snapshotIn(DataKind dataKind);

  static inline Ref<SaveDataManager> instance;
  Ref<Object> autoSaveEffect;
  // Seconds since the last autosave.
  float savingTime = 0;

  void start() override;
  void update() override;
  void onSceneChange() override;

 private:
  void showNotice();
  void HiddenAutoSaveEffect();
  static void reportAutosave(DataKind dataKind, bool announced);

  // An autosave has just been tried; `autoSaveAnnounced` says whether it reached the disk and is to be
  // shown.
  static inline bool autoSaveFlag = false, autoSaveAnnounced = false;
  // Its 3 s are running.
  bool noticeShown = false;
};

}  // namespace VYR2
