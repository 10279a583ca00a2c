#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/save_status.h"
#include "vyr2/story/event_data.h"

namespace VYR2 {

class AreaController;
class EventManager;

// "nextAreaLeft" and so on, for an exit's trigger; "left_arrow" and so on, for its arrow.
const char* exitTag(Exit exit);
const char* arrowTag(Exit exit);

// The arrival in the target area.
struct NextAreaStatus {
  Ref<Object> playerPosition;
  PlayerDirection playerDirection = PlayerDirection::left;
  Ref<Object> areaLeftPoint, areaRightPoint;
  Ref<Object> front, back;
  Exit exit = Exit::None;  // of the target area
};

// An exit. While its conditions hold, its script (if it has one) plays instead of the move.
class NextArea : public Component, public EventConditions {
 public:
  // The player stands in this front or back exit, or touches this side exit.
  bool nextAreaFlag = false, nextAreaFlag_side = false;
  // Armed.
  bool moveFlag = true;
  Ref<Object> mainCamera;
  Ref<AreaController> areaController;
  AreaList nextArea = AreaList::BaseCamp;
  NextAreaStatus nextAreaStatus;
  bool contactMoveFlag = false;
  Ref<EventManager> eventManager;
  EventScript setEventDataList;

  NextArea();

  void MoveScene(Exit exit);
  // At once and without guards, for when the screen is already covered.
  void MoveSceneEvent(Exit exit);
  void Event24MoveScene() { MoveSceneEvent(Exit::Right); }
  void DebugMoveScene(Exit exit);
  // Parks the buggy at the arrival point.
  void MoveBuggy();

  void onEnable() override { nextAreaFlag = nextAreaFlag_side = false; }
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void update() override;

 private:
  Exit side() const;
  void coverAndSwitch(Exit exit, Action afterwards);
  void resetLayersIfEnteredElsewhere();
  void placeView();
  void placePlayer();
  void switchArea(Exit exit);
  void uncover(Action afterwards);
};

}  // namespace VYR2
