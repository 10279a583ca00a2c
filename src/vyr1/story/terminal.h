#pragma once

#include "platform/scene/object.h"
#include "vyr1/story/goal_table.h"

class Button;
class Image;
class Label;

namespace VYR1 {

class tanmatuSelf;

// The terminals, on "tanmatuWindow": the window of a dead crewman's record, the frame of the player's own
// terminal, and the goals with their rewards. Both windows grow open, and hold the player while they are.
class tanmatu : public Component {
 public:
  // `Blank` keeps the texts that were there, and closes as Dennis's record does.
  enum class Record { Dennis = 1, Blank = 2, Kir = 3 };

  static constexpr float recordHeight = 800, selfHeight = 522;
  static constexpr float halfButtonWidth = 203, fullButtonWidth = 459;

  static inline Ref<tanmatu> instance;
  // Read anew, in the current language, as each scene starts.
  static inline std::vector<goaldata> goalList;
  // The own terminal is to open on its goals.
  static inline bool rewardwindowflag = false;
  // A tutorial page was opened from the own terminal, and closes back into it.
  static inline bool tutorialwindowflag = false;

  // The record window and the own terminal are open or opening.
  bool flag = false, selfflag = false;

  // The record's panel, backdrop, cover, title, body, all its buttons, and those to the first and second
  // page. A window's cover holds off taps on its contents until its panel is fully open, when they act.
  Ref<Object> obj, back, recordOpening;
  Ref<Label> t1, t2;
  Ref<Object> btn, btn1, btn2;

  // The own terminal's panel, contents and cover, and its backdrop.
  Ref<Object> selfobj, selfobj2, selfOpening;
  Ref<Image> selfobj3;
  Ref<tanmatuSelf> selfwindow;

  Ref<Object> rewardWindow;
  Ref<Label> goalTitle, rewardText;
  Ref<Button> chestbtn, bagbtn;

  // Opens that record or, if one is fully open, closes it.
  void text(Record no);
  void next();
  void backBtn();
  // Sets off the story of the crewman's death.
  void close();
  // Opens the own terminal or, if it is fully open, closes it.
  void self();
  void selfClose();
  // For a window that takes over: silent, and the player stays locked.
  void GameOverClose();
  void GameOverSelfClose();

  // Null for an unknown id.
  static const goaldata* findGoal(int id);
  // Clears the goal and announces it, once.
  void setGoalClearedList(int id);
  void dispRewardWindow(int id);
  void sendRewardToBagBtn();
  void sendRewardToChestBtn();
  void rewardWindowClose();

  void awake() override { instance = this; }
  void start() override;
  void update() override;

 private:
  void takeOverScreen();
  void giveBackLock();
  void showPage(int page);
  void setRecordOpen(bool open);
  void setSelfOpen(bool open);
  void showRecordContents(bool shown);
  void growRecord();
  void growSelf();
  void tellOfDeath() const;
  void offerDestinations(const goaldata& goal);
  void rewardTaken();

  Record kind = Record::Dennis;
  float c = 0;  // the opacity of the record's contents
  int goalid = 0;
  // Left by a forced close, whose caller has taken the lock over.
  bool _gameoverflag = false;
};

}  // namespace VYR1
