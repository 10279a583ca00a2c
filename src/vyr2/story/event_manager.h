#pragma once

#include <map>

#include "platform/motion/tween.h"
#include "platform/ui/pointer.h"
#include "vyr2/story/event_data.h"

class Animator;
class Button;
class Fade;
class Image;
class Label;

namespace VYR2 {

// Normal is shown and hidden; Game is a frame that slides in and out.
enum class QuoteWindowType { Normal, Game };

// Runs event scripts, at most one step a frame. Each scene that tells a story has one.
class EventManager : public Component {
 public:
  // The gate: the next step starts in the frame after something has set it false.
  static inline bool isWaiting = true;

  static bool CheckFlag(EventFlagList flag);
  static bool CheckConditions(const std::vector<EventFlagConditions>& mainConditions,
                              const std::vector<SubEventFlagConditions>& subConditions);
  // False for an empty script, and for one that begins with a branch of which no arm holds.
  static bool CanStart(const EventScript& list);

  // A written line as the window shows it: without its shake mark, and with its line breaks.
  static std::string shownText(std::string line);

  EventManager();

  QuoteWindowType quoteWindowType = QuoteWindowType::Normal;
  Ref<Object> quoteWindow, faceNoise, endObject;
  Ref<Label> nameText, quoteText;
  Ref<Image> faceImage;
  Ref<Animator> obi_Animation;
  Ref<Fade> fade;
  Ref<Object> selectWindow;
  // Makes a choice's button under `selectWindow`, whose children are all such buttons.
  std::function<Ref<Button>(int index)> addChoiceButton;
  Ref<Label> textEffectText;
  // The objects that the scene's scripts may name.
  std::map<std::string, Ref<Object>, std::less<>> cast;

  // Runs `setEventDataList` from the scene's start.
  bool playOnAwake = false;
  EventScript setEventDataList;
  bool autoSaveFlag = true;

  // Starts a script in place of any that is running; if `CanStart` refuses it, nothing changes.
  void SetEventData(const EventScript& list, bool autoSave);
  // Drops the running script, without the actions of a script's end.
  void CancelEvent();

  bool choosing() const { return selectFlag; }
  bool speaking() const { return !quotes.empty(); }
  bool typing() const { return quoteAnimating; }

  void start() override;
  void update() override;

 private:
  void advance();
  void finishScript();
  void abandonScript();
  void handOver(EventScript list);
  void takeOverPlayer();
  void keepRestAsContinuation();
  void runBranch(const EventData& step);
  void runSelect(const EventData& step);
  void takeChoice(EventScript list);
  static void SetWaitingFalse() { isWaiting = false; }
  // A callback that opens the gate, unless the script has been dropped meanwhile.
  Action gateOpener();

  void SetEvent(const EventData& step);
  bool objectsPresent(const EventData& step) const;
  Object& actor(std::string_view name) const { return *cast.find(name)->second; }
  // Each starts a step that takes time, and sees to it that the gate is opened.
  void runMove(const EventData& step);
  void runFade(const EventData& step);
  void runMethod(const EventData& step);
  void runMoveCamera(const EventData& step);
  void runTextEffect(const EventData& step);
  void runAtOnce(const EventData& step);
  void runAnimation(const EventData& step);
  void runChangeSortingOrder(const EventData& step);
  void runControlObject(const EventData& step);
  void runSetPlayerState(PlayerState state);

  void SetQuote(const QuoteDataBase& quote);
  void showSpeaker(const CharacterDataBase& speaker);
  void ShowQuote(const QuoteData& line);
  void EndQuote();
  void onPress();
  bool windowStays() const;
  void closeFrameUnlessQuoteFollows();
  void startTextShake();
  void stopTextShake();

  size_t eventIndex = 0;
  // The one continuation: what runs when the running list has ended.
  EventScript temp_eventDataList;
  int scriptsDropped_ = 0;
  // The serial of the last press before the script began.
  Pointer::Moment scriptBegan_ = 0;
  bool selectFlag = false;
  PlayerState setPlayerState{};

  std::vector<QuoteData> quotes;
  size_t quoteIndex = 0;
  bool quoteAnimating = false;
  RoutineHandle coroutineShowQuote;
  bool frameInFlag = false;
  Vec3 textFirstPosition;
  Tween textShakeTweener;
};

}  // namespace VYR2
