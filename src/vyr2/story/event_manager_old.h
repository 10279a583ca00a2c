#pragma once

#include "platform/io/enum_names.h"
#include "platform/scene/object.h"

namespace VYR2 {

class MessageController;

NAMED_ENUM(EventList, firstHalfBattery, firstBackToSpaceShip, firstLookWhiteMother, playTime8MinitesPass);

// The keys under which the store records that an older message has been shown.
namespace EventKey {
const char* GetKey(EventList event);
// In memory only.
void AllReset();
}  // namespace EventKey

// Shows two fixed messages, once each: at half battery, and after eight minutes of play.
// No scene carries it; the script "survey" tells both.
class EventManagerOld : public Component {
 public:
  Ref<MessageController> message;

  void update() override;

 private:
  void showOnce(EventList event);
  void finish();

  bool isEvent = false;
  EventList eventList{};
};

}  // namespace VYR2
