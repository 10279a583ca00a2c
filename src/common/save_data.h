#pragma once

#include "common/save_store.h"

namespace VYR1 {

// Episode 1's progress and the app-wide settings.
class SaveData : public SaveStore<SaveData> {
 public:
  static std::string FileName();
};

}  // namespace VYR1

namespace VYR2 {

// Episode 2's live keys, slot snapshots, story flags and clear list.
class SaveData : public SaveStore<SaveData> {
 public:
  static std::string FileName();
};

// Episode 2's respawn clocks and taken, broken and killed flags, with a copy for each save slot.
class SaveSponeData : public SaveStore<SaveSponeData> {
 public:
  static std::string FileName();

  static void RemoveAll() { Clear(); }

  // Each copies the live file, as last saved, to its slot. False if that failed.
  static bool SaveAuto() { return saveSlot("auto"); }
  static bool SaveData1() { return saveSlot("data1"); }
  static bool SaveData2() { return saveSlot("data2"); }
  static bool SaveData3() { return saveSlot("data3"); }

  // Each makes its slot's copy the live state; nothing changes if there is no such copy.
  static void LoadAuto() { loadSlot("auto"); }
  static void LoadData1() { loadSlot("data1"); }
  static void LoadData2() { loadSlot("data2"); }
  static void LoadData3() { loadSlot("data3"); }

 private:
  static bool saveSlot(std::string_view slot);
  static void loadSlot(std::string_view slot);
};

}  // namespace VYR2
