#pragma once

#include "common/save_keys.h"
#include "platform/scene/object.h"
#include "vyr1/story/message_list.h"

class Animator;

namespace VYR1 {

// Raises the story's messages, each until it has been read to its end. As its scene starts it raises those
// that belong to the place, and those that were cut off. Of several raised together, the last is shown.
class SetStory : public Component {
 public:
  static inline Ref<SetStory> instance;
  // The set that was fetched last, which is the one that the record log enters.
  static inline int messageNumber = 0;

  Ref<Animator> obiAni;  // the message window's frame

  static bool checkStory(STORYKEY key);
  // Saves that the step has happened.
  static void markTold(STORYKEY key);

  // Raises that set, unless the step has happened. False if it has.
  bool tell(STORYKEY key, int messageSet);
  void setMainStory(STORYKEY key, Lines mes);
  // Brings in the frame, and then the pending message.
  void dispStory();
  // Enters the pending message in the record log, and shows it.
  void setMessage();
  // Asks a question again that was left unanswered.
  void setVisibleSelect();

  void awake() override { instance = this; }
  void start() override;
  void update() override;

 private:
  void raiseOnArrival(STORYKEY key, int messageSet);
  void raiseAreaMessage();
  void raiseBodyMessages();
  // True if the question is asked again.
  bool raiseOpenQuestion(STORYKEY question, STORYKEY answer);
  void raiseBodiesTaken();
  void bringInFrame();
  // True if `step` has been scheduled for later.
  bool putOffWhileDead(void (SetStory::*step)());

  Lines messages;  // the pending ones
};

}  // namespace VYR1
