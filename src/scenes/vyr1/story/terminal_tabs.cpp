/*
 * Builds the inside of the player's own terminal: tab buttons at the left, and three scrolling
 * lists that share one place at the right. Lists start without rows; each gets a template, a name
 * with a function that builds one row, from which rows can be made later. The row builders lay out
 * labels and store references in the row's component, leaving the changing texts empty.
 */
#include "scenes/vyr1/story/terminal_tabs.h"

#include "platform/ui/scroll_view.h"
#include "scenes/kit/ui.h"
#include "vyr1/story/own_terminal.h"

namespace VYR1 {
namespace {

constexpr ui::Box listBox{{96, -2}, {600, 478}};
constexpr float rowWidth = 584;
// The goal rows are tall, so their list is drawn smaller to show more of them.
constexpr float goalScale = 0.72f;

// Its parts hang from its top edge, so that it may be given any height.
void makeRow(Object& row, float width) {
  row.size.x = width;
  // The pivot is the middle of the top edge, so a part at y -24 lies 24 below the top whatever the
  // height becomes.
  row.pivot = {0.5f, 1};
  row.add<Image>("ui/slot");
}

// Number and day share the first line, and the text starts 40 below the top. The row's height is
// not set here, since it depends on the text.
void buildRecordRow(Object& object) {
  makeRow(object, rowWidth);
  RecordRow& row = *object.add<RecordRow>();
  row.number = ui::label(object, {.at = {-270, -24},
                                  .fontSize = 18,
                                  .color = ui::pink,
                                  .align = Align::Left,
                                  .bold = true,
                                  .name = "No"});
  row.day = ui::label(
      object, {.at = {270, -24}, .fontSize = 18, .color = ui::teal, .align = Align::Right, .name = "Day"});
  row.text = ui::label(object, {.at = {0, -40},
                                .size = {540, 0},
                                .fontSize = 20,
                                .align = Align::Left,
                                .vertical = Label::Vertical::Top});
  row.text->style.lineSpacing = inEnglish() ? 1.25f : 1.5f;
  // With no height of its own and its pivot at the top, the text runs downwards from its place
  // instead of spreading up over the number.
  row.text->object().pivot = {0.5f, 1};
}

// The order of the values follows the fields of RewardLine: line, icon, name, number. The parts
// are placed from the line's own middle, so `y` alone moves them together.
GoalRow::RewardLine addRewardLine(Object& row, const std::string& name, float y) {
  Object& line = ui::node(row, name, {{0, y}, {}});
  return {
      line, ui::image(line, "Icon", "ui/glyphs#goal", {{-204, 0}, {48, 48}}),
      ui::label(line, {.at = {-168, 0}, .fontSize = 27, .align = Align::Left}),
      ui::label(line,
                {.at = {200, 0}, .fontSize = 27, .align = Align::Right, .bold = true, .name = name + "num"})};
}

void buildGoalRow(Object& object) {
  // Wider by as much as the list is shrunk: 584 / 0.72 is about 811, which shows as 584 again. The
  // positions and font sizes below are in this larger measure.
  makeRow(object, rowWidth / goalScale);
  GoalRow& row = *object.add<GoalRow>();
  row.title = ui::label(object, {.at = {-372, -44}, .fontSize = 32, .align = Align::Left, .bold = true});
  // Very faint at first, at 0.15 of full strength.
  row.Cleared = ui::label(object, {.at = {376, -44},
                                   .text = "CLEAR",
                                   .fontSize = 30,
                                   .color = ui::teal.withAlpha(0.15f),
                                   .align = Align::Right,
                                   .bold = true,
                                   .name = "Cleared"});
  row.hosoku = ui::label(
      object, {.at = {-372, -90}, .fontSize = 26, .color = ui::teal, .align = Align::Left, .name = "hosoku"});
  ui::solid(object, "Rule", {{0, -120}, {748, 1.5f}}, ui::teal.withAlpha(0.25f));
  ui::label(object, {.at = {-372, -156},
                     .text = tr("[報酬]", "[Reward]"),
                     .fontSize = 26,
                     .color = ui::pink,
                     .align = Align::Left,
                     .name = "reward"});
  // The first line is level with the [Reward] caption; the second lies 52 lower, enough for icons
  // 48 high.
  row.rewards = {addRewardLine(object, "reward1", -156), addRewardLine(object, "reward2", -208)};

  // Place, caption and handler are not given here.
  row.getbtn = ui::button(object, "getbtn", {.size = {440, 68}, .fontSize = 28});
  row.getbtn->margin = 14;
}

// Unlike the other rows it has a fixed height, and the button fills it, so a tap anywhere on the
// row counts. The button's title serves as the row's text.
void buildTutorialRow(Object& object) {
  object.size = {rowWidth, 72};
  ListRow& row = *object.add<ListRow>();
  row.button =
      ui::button(object, "tutorialListBtn", {.size = object.size, .text = " ", .icon = "ui/hud_glyphs#book"});
  row.text = row.button->title;
  row.text->style.align = Align::Left;
  // Added to the place the button chose for its title, not set outright.
  row.text->object().localPosition.x += 16;
}

// Fills `list` with the row template, the object that holds the rows and the view, and returns the
// view's object for showing or hiding the whole list. The view is made larger by the factor it is
// then shrunk by: at 0.72, 600 by 478 becomes about 833 by 664 and still fills the same box on the
// screen.
Object& addList(Object& contents, const std::string& name, RowList& list, Template row, float scale = 1) {
  const auto view = ui::scrollView(contents, name, {listBox.at, listBox.size / scale}, 4);
  view->object().localScale = {scale, scale};
  list = {std::move(row), view->content, view};
  return view->object();
}

}  // namespace

void buildTerminalTabs(Object& contents, Ref<tanmatuSelf> terminal) {
  const auto tab = [&](const char* name, float y, std::string text, void (tanmatuSelf::*handler)()) {
    const ui::ButtonOptions look{
        .at = {-346, y}, .size = {268, 84}, .text = std::move(text), .fontSize = inEnglish() ? 21.f : 24.f};
    return ui::button(contents, name, look, bind(terminal, handler));
  };
  // Buttons 84 high stand 88 apart, which leaves gaps of 4. The order in `btns` is records, goals,
  // tutorials.
  terminal->btns = {tab("kirokuBtn", 130, tr("調査記録", "Record of Investigation"), &tanmatuSelf::kirokuBtn),
                    tab("goalBtn", 42, tr("目標リスト", "Target list"), &tanmatuSelf::goalBtn),
                    tab("tutorialBtn", -46, tr("チュートリアル", "Tutorial"), &tanmatuSelf::tutorialBtn)};
  ui::image(contents, "Owner", "portraits/takashi", {{-346, -177}, {160, 160}}, ui::teal.withAlpha(0.7f));
  // All three lists lie in the same box and are left as built, so showing one means hiding the
  // other two.
  terminal->kirokuWindow = addList(contents, "kirokuWindow", terminal->kiroku, {"kiroku", buildRecordRow});
  terminal->goalWindow = addList(contents, "goalWindow", terminal->goal, {"goal", buildGoalRow}, goalScale);
  terminal->tutoWindow = addList(contents, "tutoWindow", terminal->tuto, {"tuto", buildTutorialRow});
}

}  // namespace VYR1
