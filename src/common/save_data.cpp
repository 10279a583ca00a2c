/*
 * Names the save files, and copies episode 2's respawn store between its live file and one file
 * for each slot.
 */
#include "common/save_data.h"

#include "platform/core/host.h"
#include "platform/io/files.h"
#include "platform/io/key_value_file.h"

namespace {

constexpr std::string_view productName = "VYR";

std::string fileName(const std::string& prefix, const std::string& kind) {
  return prefix + "." + std::string(productName) + "." + kind + ".json";
}

// The slot is part of the kind, so slot "auto" gives a name that ends in savesponedata_auto.json.
std::filesystem::path slotFile(std::string_view slot) {
  return Host::dataFolder() / fileName(SaveDataBase::filePrefix, "savesponedata_" + std::string(slot));
}

}  // namespace

std::string VYR1::SaveData::FileName() { return fileName(SaveDataBase::filePrefix, "savedata"); }

namespace VYR2 {

std::string SaveData::FileName() { return fileName(SaveDataBase::filePrefix, "savedataVYR2"); }

std::string SaveSponeData::FileName() { return fileName("", "savesponedata"); }

bool SaveSponeData::saveSlot(std::string_view slot) {
  KeyValueFile& live = base().file();
  // After a failed save the file is behind the game, and the slot must not be.
  if (live.lastSaveFailed() && !live.save()) return false;
  if (!Files::read(live.path())) live.entries.clear();
  return live.copySavedTo(slotFile(slot));
}

// The slot's file is checked before anything changes, since the assignment replaces all live
// entries instead of merging: a key that the slot lacks is gone afterwards.
void SaveSponeData::loadSlot(std::string_view slot) {
  if (!Files::read(slotFile(slot))) return;
  base().file().entries = KeyValueFile(slotFile(slot)).entries;
  Save();
}

}  // namespace VYR2
