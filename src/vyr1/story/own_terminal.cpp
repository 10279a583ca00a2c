/*
 * Fills the record, goal and tutorial tabs of the player's terminal and switches between them.
 * Each tab button rebuilds its list from saved data, then shows its window and hides the other
 * two. Taps on goal and tutorial rows go on to tanmatu and Tutorial, and tanmatu's static flags
 * decide which tab Init opens.
 */
#include "vyr1/story/own_terminal.h"

#include <fmt/format.h>

#include "common/sound_players.h"
#include "platform/core/utf8.h"
#include "platform/ui/button.h"
#include "vyr1/story/message_list.h"
#include "vyr1/story/record_log.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"

namespace VYR1 {
namespace {

// How a record row grows with its text.
struct Ruling {
  int charactersPerLine;
  float textLine, rowLine;
};

constexpr Ruling japaneseRuling{21, 30, 30}, englishRuling{45, 25, 23};
constexpr float oneLineRecordHeight = 82.4f;
constexpr float goalRowHeight = 202, goalLineHeight = 52, goalRowInset = 6;

std::string asParagraph(const Lines& lines) {
  std::string words = fmt::format("{}", fmt::join(lines, tr("", " ")));
  std::erase(words, '\n');
  // RecordRow::show reckons heights from the character count alone, so a newline left in would add
  // a line it makes no room for.
  return words;
}

GoalRow::State stateOf(const goaldata& goal) {
  // Rewarded is asked first, because a goal whose reward was taken stays in clearedGoals as well.
  if (rewardedGoals.has(goal.id)) return GoalRow::State::Rewarded;
  return clearedGoals.has(goal.id) ? GoalRow::State::Cleared : GoalRow::State::Open;
}

}  // namespace

void RecordRow::show(int index, const std::string& date, std::string words) {
  const Ruling ruling = inEnglish() ? englishRuling : japaneseRuling;
  // Counts decoded characters, not bytes, and must come before words is moved from. 50 Japanese
  // characters give 50 / 21 = 2 further lines, hence a text height of 90 and a row height of
  // 142.4.
  const int furtherLines = static_cast<int>(Utf8::decode(words).size()) / ruling.charactersPerLine;
  number->text = fmt::format("No.{}", index + 1);
  day->text = date;
  text->text = std::move(words);
  text->object().size.y = (furtherLines + 1) * ruling.textLine;
  object().size.y = oneLineRecordHeight + furtherLines * ruling.rowLine;
}

void GoalRow::show(const goaldata& goal, State state) {
  const bool cleared = state != State::Open;
  title->text = goal.title;
  hosoku->text = goal.detailWithProgress();
  showRewards(goal);
  if (cleared) Cleared->color = {1, 0, 0, 1};
  getbtn->object().setActive(cleared);
  getbtn->interactable = state == State::Cleared;
  getbtn->title->text =
      state == State::Rewarded ? tr("報酬受け取り済み", "Done") : tr("報酬を受け取る", "Get a reward");
  // The comparison and cleared each count as 0 or 1: an open goal with one reward is 202 high, a
  // cleared one 254, a cleared one with two rewards 306.
  object().size.y = goalRowHeight + goalLineHeight * ((goal.rewards.size() == 2) + cleared);
  // Uses the height set just before, so the order matters.
  getbtn->object().localPosition.y = getbtn->object().size.y / 2 + goalRowInset - object().size.y;
}

// The row has two reward lines, so a goal may bring two rewards at most. With none, the first line
// keeps the text set here; otherwise the loop overwrites it.
void GoalRow::showRewards(const goaldata& goal) {
  rewards[0].name->text = tr("ゲームクリア", "Game Clear");
  rewards[1].root->setActive(goal.rewards.size() == 2);
  for (size_t i = 0; i < goal.rewards.size(); ++i) {
    rewards[i].icon->picture = itemlist::icon(goal.rewards[i].item);
    rewards[i].name->text = itemlist::of(goal.rewards[i].item).name;
    rewards[i].count->text = goal.rewards[i].countText();
  }
}

void tanmatuSelf::Init() {
  // This flag is only read here; closing the reward window or taking the reward resets it. The
  // tutorial flag is used up by the exchange, so it picks the tab once.
  if (tanmatu::rewardwindowflag) return goalBtn();
  if (std::exchange(tanmatu::tutorialwindowflag, false)) return tutorialBtn();
  kirokuBtn();
}

void tanmatuSelf::kirokuBtn() {
  kirokuInit();
  showTab(Tab::Records);
}

void tanmatuSelf::goalBtn() {
  goalInit();
  showTab(Tab::Goals);
}

void tanmatuSelf::tutorialBtn() {
  tutoInit();
  showTab(Tab::Tutorials);
}

void tanmatuSelf::showTab(Tab tab) {
  if (!std::exchange(firstSEflag, false)) setSE::SE(setSE::Page);
  // btns must stand in the order of Tab, as the index is turned into a tab.
  for (int i = 0; i < std::ssize(btns); ++i) btns[i]->selected = Tab(i) == tab;
  kirokuWindow->setActive(tab == Tab::Records);
  goalWindow->setActive(tab == Tab::Goals);
  tutoWindow->setActive(tab == Tab::Tutorials);
}

void tanmatuSelf::kirokuInit() {
  kiroku.clear();
  int index = 0;
  for (const auto& [messageSet, date] : RecordLog::entries()) {
    kiroku.add<RecordRow>().show(index++, date, asParagraph(MessageList::lines(messageSet)));
  }
}

void tanmatuSelf::goalInit() {
  goal.clear();
  // One pass for each state groups the rows, while goals of the same state keep their order from
  // goalList.
  for (const auto state : {GoalRow::State::Cleared, GoalRow::State::Open, GoalRow::State::Rewarded}) {
    for (const goaldata& data : tanmatu::goalList) {
      if (stateOf(data) != state) continue;
      GoalRow& row = goal.add<GoalRow>();
      row.show(data, state);
      row.getbtn->onClick = bind(Ref(this), &tanmatuSelf::visibleRewardWindow, data.id);
    }
  }
}

void tanmatuSelf::tutoInit() {
  tuto.clear();
  for (const int number : seenTutorials.all()) {
    const TutorialPage* page = TutorialPage::find(number);
    // A number without a page still gets a row, but tutorialListBtn answers it with no more than a
    // sound.
    if (page && !page->listed) continue;
    ListRow& row = tuto.add();
    row.text->text = page ? page->shortTitle.get() : "";
    row.button->onClick = bind(Ref(this), &tanmatuSelf::tutorialListBtn, number);
  }
}

void tanmatuSelf::tutorialListBtn(int n) {
  setSE::SE(setSE::Page);
  if (!TutorialPage::find(n)) return;
  // Set before Tutorialshow, which copies it to know where closing leads. The terminal must close
  // first too: selfClose can release the player, which would undo the lock that Tutorialshow
  // takes.
  tanmatu::tutorialwindowflag = true;
  tanmatu::instance->selfClose();
  Tutorial::instance->Tutorialshow(n);
}

void tanmatuSelf::visibleRewardWindow(int id) {
  setSE::SE(setSE::Page);
  tanmatu::instance->dispRewardWindow(id);
}

}  // namespace VYR1
