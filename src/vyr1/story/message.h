#pragma once

#include "common/save_keys.h"
#include "platform/scene/object.h"
#include "vyr1/story/ending.h"
#include "vyr1/story/message_list.h"

class Animator;
class Image;
class Label;

namespace VYR1 {

// The message window, on "MessageCanvas". In the field the end of a message is where the story advances.
// In the opening it has no frame, and only shows lines.
class Message : public Component {
 public:
  static constexpr const char* playerFace = "syujinko";

  static inline Ref<Message> instance;
  // The story step of the message that is being raised or shown.
  static inline STORYKEY skey = STORYKEY::openingAfter;
  // That message ends in a choice.
  static inline bool selectflag = false;
  // The opening's timetable waits while this is set; the end of any message clears it.
  static inline bool eventwait = true;

  Ref<Label> textObject, nameObject;
  Ref<Object> endObject, messageBackObject;
  Ref<Image> faceGra;
  Ref<Animator> messageObi;  // the frame
  Ref<Object> selectWindow;
  Ref<Label> select1Btn, select2Btn;

  // From its first line until it ends or, if it offers a choice, until the answer does.
  bool showing() const;
  void setMessage(Lines mes, const std::string& name = {}, const std::string& face = {});
  void setSelect(std::string select1, std::string select2);
  void select1BtnTap();
  void select2BtnTap();
  // Cuts the message short: the story does not advance, and the player stays locked.
  void endMessage();
  void setTutorial();

  void awake() override { instance = this; }
  void update() override;

 private:
  bool openingflag() const { return !messageObi; }
  void showOpeningForm(const std::string& name, bool withFace);
  void typeNextLine();
  void forgetLines();
  void hide();
  void finishStory();
  bool offerChoice();
  void closeChoice();
  void answer(STORYKEY key, int messageSet, std::optional<Ending> ending = {});
  void startEnding();
  void resumePlay();

  Lines messages;
  size_t messageIndex = 0;  // of the next line
  bool messageAnimating = false;
  std::optional<Ending> endingKind;  // where the current message leads
  RoutineHandle typewriter;
};

}  // namespace VYR1
