#pragma once

#include "platform/scene/object.h"
#include "vyr2/story/event_data.h"

namespace VYR2 {

class EventManager;

// Plays one script of the main scene. It keeps no progress: the script's flags retire it.
class EventPoint : public Component, public EventConditions {
 public:
  NESTED_NAMED_ENUM(Mode, Contact, Tap, None);
  // A `Tap` point answers taps on any shape with this tag and the name of its own object.
  static constexpr const char* tapTag = "EventObject";

  EventPoint();

  Ref<EventManager> eventManager;
  // Plays shortly after each time that it is switched on, over an open menu or another script.
  bool playOnAwake = false;
  Mode mode = Mode::None;
  bool autoSaveFlag = true;
  EventScript setEventDataList;
  bool contactFlag = false;

  // Does nothing in the wrong game state or while the conditions fail, so it may be called repeatedly.
  void PlayEvent();
  // Whether the conditions hold and the script would start.
  bool due() const;

  // For scripts.
  void ViewRecordTextEvent();
  void ViewWhiteNoHeadRecordTextEvent();
  void GetRecordCopyEvent();
  void GetHighEnergyEvent();
  void GetWhiteNoHeadRecordCopyEvent();
  void SetBuddyGilbert();

  void onEnable() override;
  void onDisable() override;
  void onContactEnter(Object& other) override;
  void onContactExit(Object& other) override;
  void update() override;

 private:
  void playOnArrival(float delay);
};

}  // namespace VYR2
