/*
 * Looks up a record's lines under its enum name and hands them, with the shared signature, to the
 * device for viewing.
 */
#include "vyr2/story/records.h"

#include "platform/io/content.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {

void viewRecord(ItemList record) {
  const Content records = Content::load("content/vyr2/records.yaml");
  GameManager::device->ViewRecordText(records["signature"].as<std::string>(),
                                      records[enumName(record)].as<std::vector<std::string>>());
}

}  // namespace VYR2
