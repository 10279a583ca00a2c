/*
 * Keeps the story flags in the store as bools under their enum names, so renaming an enumerator
 * cuts it off from its saved value.
 */
#include "vyr2/story/event_flag.h"

#include "common/save_data.h"

namespace VYR2::EventFlag {

namespace {
std::string keyOf(EventFlagList flag) { return std::string(enumName(flag)); }
}  // namespace

void Set(EventFlagList flag, bool on) {
  if (SaveData::GetBool(keyOf(flag), false) != on) Write(flag, on);
}

void Write(EventFlagList flag, bool on) {
  SaveData::SetBool(keyOf(flag), on);
  SaveData::Save();
}

void AllResetEventFlag() {
  // Saved once after the loop, not per flag.
  for (const EventFlagList flag : enumValues<EventFlagList>()) SaveData::SetBool(keyOf(flag), false);
  SaveData::Save();
}

}  // namespace VYR2::EventFlag
