/*
 * Lays out the item popups on the menu's canvas and binds their buttons to the components that act
 * on them. The cell popup is the hub: it is built first and then receives the discard question,
 * the battery question, the drone window and the alert as fields. Both questions get the same
 * frame and item card from `buildQuestion` and add their own controls below it.
 */
#include "scenes/vyr1/items/item_popups.h"

#include "common/language.h"
#include "scenes/kit/item_widgets.h"
#include "scenes/vyr1/items/transfer_windows.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/item_popup.h"
#include "vyr1/items/item_questions.h"

namespace VYR1 {
namespace {

// It lies over the menu's detail pane, so that the bag stays in sight.
constexpr ui::Box questionBox{{238, -40}, {424, 428}};

// `Question` must be a component with the fields `itemImage`, `itemName` and `itemNum`. They are
// left blank here, and the window starts inactive, so they have to be filled before it is shown.
template <class Question>
Ref<Question> buildQuestion(Object& canvas, const std::string& name, const std::string& text) {
  Object& window = ui::panel(canvas, name, questionBox);
  window.add<Popup>();
  window.setActive(false);
  const Ref<Question> question = window.add<Question>();
  ui::label(window, {.at = {0, 168}, .size = {380, 40}, .text = text, .fontSize = 22, .bold = true});
  Object& card = ui::well(window, "Item", {{0, 70}, {384, 132}});
  question->itemImage = ui::itemPortrait(card, {-126, 0}, 104);
  // The box's left edge is 58 - 236 / 2 = -60, the x of the "Have" label, so name and count line
  // up.
  question->itemName = ui::label(
      card, {.at = {58, 20}, .size = {236, 36}, .fontSize = 22, .align = Align::Left, .bold = true});
  ui::label(card, {.at = {-60, -22}, .text = tr("所持", "Have"), .color = ui::teal, .align = Align::Left});
  question->itemNum = ui::label(card, {.at = {2, -22}, .fontSize = 22, .align = Align::Left, .bold = true});
  return question;
}

Ref<itemlistpopsuteru> buildDiscardPopup(Object& canvas) {
  using Discard = itemlistpopsuteru;
  const auto popup = buildQuestion<Discard>(canvas, "itemList_popup_base2",
                                            tr("いくつ　捨てますか？", "How many it discard?"));
  Object& window = popup->object();
  // Picker and buttons keep the card's width of 384: the buttons, 192 wide at -96 and 96, meet in
  // the middle.
  popup->t1 = ui::countPicker(window, {0, -52}, 384, {"minus", bind(popup, &Discard::minus)},
                              {"plus", bind(popup, &Discard::plus)}, {"max", bind(popup, &Discard::max)});
  ui::button(window, "rug", {.at = {-96, -150}, .size = {192, 76}, .text = tr("やめる", "Quit")},
             bind(popup, &Discard::rug));
  ui::button(window, "steru", {.at = {96, -150}, .size = {192, 76}, .text = tr("すてる", "Dump")},
             bind(popup, &Discard::steru));
  return popup;
}

Ref<itemlistpopuseselect> buildBatteryPopup(Object& canvas) {
  using Choice = itemlistpopuseselect;
  const auto popup = buildQuestion<Choice>(canvas, "itemList_popup_base3",
                                           tr("どちらに　使用しますか？", "Which do you use to?"));
  ui::button(popup->object(), "useMe",
             {.at = {0, -56},
              .size = {384, 84},
              .text = tr("自身のバッテリー", "Own space suit"),
              .icon = "ui/glyphs#battery"},
             bind(popup, &Choice::useMe));
  ui::button(popup->object(), "useBuggy",
             {.at = {0, -146},
              .size = {384, 84},
              .text = tr("バギーのバッテリー", "Buggy"),
              .icon = "ui/hud_glyphs#buggy"},
             bind(popup, &Choice::useBuggy));
  return popup;
}

Ref<itemlistpopbtn> buildCellPopup(Object& canvas) {
  constexpr Vec2 buttonSize{128, 72};
  // Exactly two buttons and the padding: 128 + 2 * 8 = 144 wide, 2 * 72 + 2 * 8 = 160 high. A
  // change to `buttonSize` or `padding` has to be carried over here.
  Object& window = ui::panel(canvas, "itemList_popup_base", {{}, {144, 160}});
  const Ref<Layout> column = window.add<Layout>(Layout::Kind::Column);
  column->padding = 8;
  column->fit = true;
  window.add<itenlistpop>();
  window.setActive(false);
  const Ref<itemlistpopbtn> pop = window.add<itemlistpopbtn>();
  pop->tukaubtn = ui::button(window, "tukau", {.size = buttonSize, .text = tr("つかう", "Use")},
                             bind(pop, &itemlistpopbtn::tukau));
  pop->suterubtn = ui::button(window, "suteru", {.size = buttonSize, .text = tr("すてる", "Dump")},
                              bind(pop, &itemlistpopbtn::suteru))
                       ->object();
  return pop;
}

}  // namespace

Ref<itemlistpopbtn> buildItemPopups(Object& canvas, itembtn& menu) {
  const Ref<itemlistpopbtn> pop = buildCellPopup(canvas);
  pop->suterupop = buildDiscardPopup(canvas);
  pop->selectpop = buildBatteryPopup(canvas);
  pop->dronepop = buildDroneWindow(canvas);
  // The handler captures `pop` and looks up `alertWindow` at the tap, because the alert box does
  // not exist yet when the handler is made.
  pop->alertWindow = ui::alertBox(canvas, "alertWindow", {"okbtn", [pop] { pop->alertWindow.hide(); }});
  // Has to follow the assignment above, or the battery question would be given an alert not yet
  // built.
  pop->selectpop->alertWindow = pop->alertWindow;
  // The drone window is not in this list; it is reached through `dronepop`.
  menu.itemmenu5 = {pop->object(), pop->suterupop->object(), pop->selectpop->object(),
                    pop->alertWindow.alert};
  return pop;
}

}  // namespace VYR1
