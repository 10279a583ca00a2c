/*
 * Builds the goals page as a scroll list, together with the window that offers a reward. No goal
 * row is made here: the tab receives a name, a function that builds one row, and the view to put
 * the rows in. Each goal row carries a smaller list of the same form for its rewards. The reward
 * window is attached to the outer window, but its parts and handlers belong to the same tab.
 */
#include "scenes/vyr2/story/device_goal_page.h"

#include "platform/ui/scroll_view.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/story/device_goal_tab.h"

namespace VYR2 {

namespace {

// Lays out one empty reward. The picture and both texts are left for whoever fills the row,
// through the fields of `ListRow`.
void buildRewardLine(Object& line) {
  line.size = {270, 34};
  ListRow& row = *line.add<ListRow>();
  row.icon = ui::image(line, "Icon", {}, {{-122, 0}, {32, 32}});
  row.text = ui::label(line, {.at = {-120, 0}, .fontSize = 17, .align = Align::Left});
  row.count = ui::label(line, {.at = {132, 0}, .fontSize = 17, .align = Align::Right, .bold = true});
}

void buildGoalRow(Object& object) {
  object.size = {936, 92};
  object.add<Image>("ui/slot");
  GoalRow& row = *object.add<GoalRow>();
  // The check and the dim socket share this box, so the socket shows in the same place whenever
  // the check is switched off.
  const ui::Box markBox{{-430, 0}, {32, 32}};
  ui::image(object, "Socket", "ui/glyphs#goal", markBox, ui::teal.withAlpha(0.35f));
  row.clearedMark = ui::image(object, "Cleared", hudGlyph("check"), markBox, ui::mint)->object();
  row.title = ui::label(object, {.at = {-400, 17}, .fontSize = 22, .align = Align::Left, .bold = true});
  row.subTitle = ui::label(
      object,
      {.at = {-204, -17}, .size = {392, 28}, .fontSize = 17, .color = ui::teal, .align = Align::Left});
  // Two reward lines of 34 take up 68 of the 72 in height.
  Object& rewards = ui::node(object, "Rewards", {{132, 0}, {270, 72}});
  rewards.add<Layout>(Layout::Kind::Column)->centred = true;
  row.rewards = {{"Reward", buildRewardLine}, rewards};
  // No text and no handler yet: the row is built before it is given a goal, so both depend on what
  // it will show.
  row.rewardButton =
      ui::button(object, "RewardWindowOpen", {.at = {366, 0}, .size = {184, 72}, .fontSize = 19});
}

void addRewardWindow(Object& parent, Ref<DeviceGoalTab> tab) {
  Object& window = ui::modalPanel(parent, "rewardWindow", {640, 330});
  tab->rewardWindow = window;
  ui::heading(window, tr("報酬", "Reward"), hudGlyph("gift"));
  ui::closeButton(window, "CloseRewardWindow", bind(tab, &DeviceGoalTab::CloseRewardWindow));
  tab->rewardWindow_title = ui::label(window, {.at = {0, 58}, .size = {580, 34}, .color = ui::teal});
  tab->rewardWindow_reward = ui::label(ui::well(window, "Reward", {{0, -8}, {580, 76}}),
                                       {.size = {540, 60}, .fontSize = 24, .bold = true});
  Object& buttons = ui::node(window, "Buttons", {{0, -104}, {580, 72}});
  // The layout places the two buttons, which is why they are made without a position.
  buttons.add<Layout>(Layout::Kind::Row, 53)->centred = true;
  tab->rewardWindow_sendChestButton =
      ui::button(buttons, "RewardSendToChest", {}, bind(tab, &DeviceGoalTab::RewardSendToChest));
  tab->rewardWindow_sendBagButton =
      ui::button(buttons, "RewardSendToBag", {}, bind(tab, &DeviceGoalTab::RewardSendToBag));
}

}  // namespace

Ref<DeviceGoalTab> buildGoalPage(Object& page, Object& window) {
  const auto tab = page.add<DeviceGoalTab>();
  const auto view = ui::scrollView(page, "Goals", {{}, page.size}, 0);
  // The builder is passed as a function, so it must stay able to make any number of rows, each
  // from an empty object.
  tab->goals = {{"GoalRow", buildGoalRow}, view->content, view};
  addRewardWindow(window, tab);
  return tab;
}

}  // namespace VYR2
