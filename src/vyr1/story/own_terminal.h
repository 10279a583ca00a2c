#pragma once

#include <array>

#include "common/row_list.h"
#include "vyr1/story/goal_table.h"

namespace VYR1 {

// An entry of the record log.
class RecordRow : public Component {
 public:
  Ref<Label> number, day, text;

  void show(int index, const std::string& date, std::string words);
};

class GoalRow : public Component {
 public:
  // In the order in which they are listed.
  enum class State { Cleared, Open, Rewarded };
  struct RewardLine {
    Ref<Object> root;
    Ref<Image> icon;
    Ref<Label> name, count;
  };

  Ref<Label> title, hosoku, Cleared;
  std::array<RewardLine, 2> rewards;
  Ref<Button> getbtn;

  void show(const goaldata& goal, State state);

 private:
  void showRewards(const goaldata& goal);
};

// The three tabs of the player's own terminal. Each list is made anew from the save whenever it is shown.
class tanmatuSelf : public Component {
 public:
  enum class Tab { Records, Goals, Tutorials };

  Ref<Object> kirokuWindow, goalWindow, tutoWindow;
  std::array<Ref<Button>, 3> btns;
  RowList kiroku, goal, tuto;

  // Picks the tab on which the terminal opens.
  void Init();
  void kirokuBtn();
  void goalBtn();
  void tutorialBtn();
  void kirokuInit();
  void goalInit();
  void tutoInit();
  void tutorialListBtn(int n);
  void visibleRewardWindow(int id);

 private:
  void showTab(Tab tab);

  bool firstSEflag = true;  // the first tab comes silently
};

}  // namespace VYR1
