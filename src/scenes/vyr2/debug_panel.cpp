/*
 * Builds the in-game debug window and a text overlay, both only when the host runs in debug mode.
 * The window has three pages: the first holds items, levels, field and game state, the others the
 * event flags and the read tutorials. Each builder creates its controls, stores those that hold
 * input or show state in the `DebugPanel` or `DebugOverlay`, and binds the buttons to methods of
 * these. Lists of choices are made from enum values in a fixed order, so a control's position
 * stands for its value.
 */
#include "scenes/vyr2/debug_panel.h"

#include "debug/vyr2_overlay.h"
#include "debug/vyr2_panel.h"
#include "platform/core/host.h"
#include "platform/ui/form_controls.h"
#include "scenes/kit/debug_widgets.h"
#include "scenes/vyr2/core/hud.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/main_scene.h"
#include "vyr2/core/default.h"
#include "vyr2/story/event_flag.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/tutorial_kind.h"

namespace VYR2 {

namespace {

using Panel = DebugPanel;

// It reaches from y 213 down to -291, which leaves 17 free under the page tabs, whose lower edge
// is at 262 - 32 = 230.
constexpr ui::Box wholePage{{0, -39}, {1060, 504}};
// Widths of the controls in one row: those of a section 528 wide share `whole`.
constexpr float whole = 500, half = 250;

// A button named after its handler.
#define HANDLER(target, method) \
  ui::Handler { #method, bind(target, &std::remove_reference_t <decltype(*target)>::method) }

// Keeps the order of `values`, so index i in a dropdown or a list of toggles means `values[i]`.
template <class E>
std::vector<std::string> namesOf(const std::vector<E>& values) {
  std::vector<std::string> names;
  for (E value : values) names.emplace_back(enumName(value));
  return names;
}

void buildItems(Object& page, Ref<Panel> panel) {
  Object& section = ui::debugSection(page, "アイテム", {{-266, 102}, {528, 222}});
  Object& choice = ui::debugRow(section);
  // The entries come from `givableItems`, so a chosen index must be looked up in that same list.
  panel->itemDropdown = ui::debugDropdown(choice, "itemDropdown", 300, namesOf(Panel::givableItems()));
  panel->itemNumField = ui::debugNumber(choice, "AddItem", 0, std::numeric_limits<int>::max());
  Object& actions = ui::debugRow(section);
  ui::debugButton(actions, "追加", half, HANDLER(panel, AddItemButton));
  ui::debugButton(actions, "初期アイテムに戻す", half, HANDLER(panel, ResetItemList));
  Object& presets = ui::debugRow(section);
  ui::debugButton(presets, "プリセット1", whole / 3, HANDLER(panel, DebugInitializeItemData));
  ui::debugButton(presets, "プリセット2", whole / 3, HANDLER(panel, DebugInitializeItemData2));
  ui::debugButton(presets, "プリセット3", whole / 3, HANDLER(panel, DebugInitializeItemData3));
}

void buildLevels(Object& page, Ref<Panel> panel) {
  Object& section = ui::debugSection(page, "レベル", {{-266, -152}, {528, 278}});
  // Adds one row with a title, a number field from 0 to `highest` and a button that runs `set`.
  // The field is returned because the handler takes no value: the panel has to keep the field to
  // read the number from it.
  const auto level = [&](const std::string& title, const std::string& name, int highest,
                         const ui::Handler& set) {
    Object& row = ui::debugRow(section);
    ui::debugLabel(row, title, 150);
    const NumberField field = ui::debugNumber(row, name, 0, highest);
    ui::debugButton(row, "設定", 150, set);
    return field;
  };
  panel->batteryLevelField =
      level("バッテリー", "batteryLevel", Default::maxBatteryLevel, HANDLER(panel, SetBatteryLevel));
  panel->lifeLevelField = level("ライフ", "lifeLevel", Default::maxLifeLevel, HANDLER(panel, SetLifeLevel));
  panel->knifeLevelField =
      level("ナイフ", "knifeLevel", Default::maxKnifeLevel, HANDLER(panel, SetKnifeLevel));
  panel->buggyLevelField =
      level("バギー", "buggyLevel", Default::maxBuggyLevel, HANDLER(panel, SetBuggyLevel));
}

void buildField(Object& page, Ref<Panel> panel) {
  Object& section = ui::debugSection(page, "フィールド", {{266, 102}, {528, 222}});
  Object& warp = ui::debugRow(section);
  // `buildDebugPanel` fills `moveAreaDatas` from the same `warpAreas`, so entry i here and element
  // i there are the same area. Filter or sort one and the other must follow.
  panel->areaDropdown = ui::debugDropdown(warp, "areaDropdown", 340, namesOf(Panel::warpAreas()));
  ui::debugButton(warp, "移動", 160, HANDLER(panel, MoveAreaButton));
  Object& buddy = ui::debugRow(section);
  panel->buddyDropdown = ui::debugDropdown(buddy, "buddyDropdown", 340, namesOf(enumValues<Buddy>()));
  ui::debugButton(buddy, "仲間に設定", 160, HANDLER(panel, SetBuddyButton));
  Object& more = ui::debugRow(section);
  ui::debugButton(more, "簡易拠点を置く", half, HANDLER(panel, SetSBCButton));
  ui::debugButton(more, "タコ大を呼ぶ", half, HANDLER(panel, EncountBigOctopus));
}

void buildGame(Object& page, Ref<Panel> panel, Ref<DebugOverlay> overlay) {
  Object& section = ui::debugSection(page, "ゲーム", {{266, -152}, {528, 278}});
  Object& switches = ui::debugRow(section);
  // The titles start empty and are handed to the overlay, so that the buttons themselves can show
  // the current state.
  overlay->batteryStateText =
      ui::debugButton(switches, "", 280, HANDLER(overlay, ChangeBatteryStateButtom))->title;
  overlay->viewStateText = ui::debugButton(switches, "", 220, HANDLER(overlay, SetViewState))->title;
  for (const Ref<Label>& title : {overlay->batteryStateText, overlay->viewStateText})
    title->style.fontSize = 16;
  Object& states = ui::debugRow(section);
  ui::debugButton(states, "GameState: Main", half, HANDLER(panel, SetGameState_Main));
  ui::debugButton(states, "GameState: Event", half, HANDLER(panel, SetGameState_Event));
  Object& endings = ui::debugRow(section);
  for (Ending ending : enumValues<Ending>()) {
    const std::string name(enumName(ending));
    // `HANDLER` fits neither the extra argument nor the shared method, so name and action are
    // written out: each button is called "View" and the ending's name, and passes that ending. Six
    // of them fill `whole`.
    ui::debugButton(endings, name, whole / 6, {"View" + name, bind(panel, &Panel::ViewEnding, ending)});
  }
  Object& data = ui::debugRow(section);
  ui::debugButton(data, "オートセーブ", half, HANDLER(panel, SaveData_Auto));
  ui::debugButton(data, "全データ削除", half, HANDLER(panel, DeleteAllData));
}

// Three to a row, with a last row for the buttons, which it gives.
Object& buildToggles(Object& section, const std::vector<std::string>& names,
                     std::vector<Ref<Toggle>>& toggles) {
  constexpr size_t columns = 3;
  constexpr Vec2 cell{344, 36};
  Ref<Object> row;
  // Seven names give rows of 3, 3 and 1, and then the row for the buttons; no names give just that
  // last row.
  for (size_t i = 0; i < names.size(); ++i) {
    // True at i = 0 as well, so `row` is set before its first use.
    if (i % columns == 0) row = ui::debugRow(section);
    row->size.y = cell.y;
    // One toggle for each name in the same order, so `toggles[i]` belongs to the enum value at i.
    toggles.push_back(ui::toggle(*row, names[i], {{}, cell}, " " + Panel::numbered(i, names[i])));
    // Relies on `ui::toggle` naming its children "Text" and "Box"; rename them there and these two
    // lines must change too.
    toggles.back()->object().findChild("Text")->get<Label>()->style.fontSize = 16;
    toggles.back()->object().findChild("Box")->size = {cell.y, cell.y};
  }
  return ui::debugRow(section);
}

void buildFlagView(Object& window, Ref<Panel> panel) {
  constexpr int rows = 16;
  Object& view = ui::modalPanel(window, "eventFlagView", ui::debugWindowSize);
  panel->eventFlagView = view;
  ui::heading(view, "イベントフラグ");
  ui::closeButton(view, "CloseEventFlagView", bind(panel, &Panel::CloseEventFlagView));
  for (int i = 0; i < std::ssize(enumValues<EventFlagList>()); ++i) {
    // Two columns of 16: flag 0 is at (-500, 206), flag 15 at (-500, -259) and flag 16 at (10,
    // 206). There is room for 32; flag 32 would land on flag 16.
    const Vec2 at{i < rows ? -500.f : 10.f, 206 - 31 * static_cast<float>(i % rows)};
    panel->eventFlagTextList.push_back(ui::label(view, {.at = at, .fontSize = 18, .align = Align::Left}));
  }
}

void buildFlags(Object& page, Ref<Panel> panel) {
  // `buildToggles` fills `flagToggles` and gives the row under them, where the buttons for the
  // whole page go.
  Object& row = buildToggles(ui::debugSection(page, "イベントフラグ", wholePage),
                             namesOf(enumValues<EventFlagList>()), panel->flagToggles);
  ui::debugButton(row, "チェックをすべて外す", half, HANDLER(panel, RemoveAllCheck));
  ui::debugButton(row, "フラグに反映", half, HANDLER(panel, SetFlagButton));
  ui::debugButton(row, "現在のフラグを見る", half, HANDLER(panel, ShowEventFlagView));
}

void buildTutorialFlags(Object& page, Ref<Panel> panel) {
  Object& row = buildToggles(ui::debugSection(page, "既読のチュートリアル", wholePage),
                             namesOf(enumValues<TutorialKind>()), panel->tutorialToggles);
  ui::debugButton(row, "チェックをすべて外す", half, HANDLER(panel, RemoveAllCheck_Tutorial));
  ui::debugButton(row, "既読に反映", half, HANDLER(panel, SetTutorialButton));
  // `TestView` is called without an object, so there is no target to bind and the handler is
  // written by hand.
  ui::debugButton(row, "目標バナーを試す", half, {"TestView", GoalAlert::TestView});
}

Ref<DebugOverlay> buildOverlay() {
  Object& canvas = ui::canvas("DebugOverlay", ui::depth::hud);
  const auto overlay = canvas.add<DebugOverlay>();
  // The lines hang on a child node and the component on the canvas, so switching the node off does
  // not switch off the overlay itself.
  Object& view = ui::node(canvas, "viewObject");
  overlay->viewObject = view;
  float y = 452;
  // Goes through the addresses of the overlay's fields, so each pass creates a label and stores it
  // in its field. The lines sit at y 452, 474, 496 and 518 from the top.
  for (Ref<Label>* line : {&overlay->processingStateText, &overlay->gameStateText, &overlay->eventStateText,
                           &overlay->octpusBigStateText}) {
    *line = ui::label(view, {.at = fromTopLeft(24, y), .fontSize = 16, .align = Align::Left, .shadow = true});
    y += 22;
  }
  return overlay;
}

void buildPageTabs(Object& window, Ref<Panel> panel) {
  // `page` counts from 0 for the arrays and the handler, while the button's name counts from 1.
  // The tabs are 200 wide and centred at -200, 0 and 200, so they touch. The increment comes last,
  // once both arrays have their entry.
  for (int page = 0; const char* title : {"基本", "フラグ", "チュートリアル"}) {
    panel->pageButtons[page] =
        ui::button(window, "SetPageButton" + std::to_string(page + 1),
                   {.at = {-200 + 200 * static_cast<float>(page), 262}, .size = {200, 64}, .text = title},
                   bind(panel, &Panel::SetPageButton, page));
    panel->debugSubWindows[page++] = ui::node(window, "debugSubWindow");
  }
  // Waits until the loop has filled both arrays, then opens on the first page.
  panel->SetPageButton(0);
}

}  // namespace

void buildDebugPanel(const MainScene& scene) {
  if (!Host::debug()) return;
  const Ref<Panel> panel = Scene::create("VYR2Debug").add<Panel>();
  // The main scene must already have its HUD, because the panel takes the battery and life
  // managers from it.
  panel->batteryManager = scene.hud->battery;
  panel->lifeManager = scene.hud->life;
  for (AreaList area : Panel::warpAreas()) panel->moveAreaDatas.push_back({area, scene.entryOf(area), {}});
  Object& window =
      ui::debugWindow("DebugCanvas", HANDLER(panel, OpenDebugWindow), HANDLER(panel, CloseDebugWindow));
  panel->debugWindow = window;
  buildPageTabs(window, panel);
  // These three share one signature; `buildGame` also needs the overlay. Their four sections meet
  // on the first page with gaps of 4 and together cover the area of `wholePage`.
  for (const auto build : {buildItems, buildLevels, buildField}) build(*panel->debugSubWindows[0], panel);
  buildGame(*panel->debugSubWindows[0], panel, buildOverlay());
  buildFlags(*panel->debugSubWindows[1], panel);
  buildTutorialFlags(*panel->debugSubWindows[2], panel);
  // Attached to the window and not to the flags page, so it does not hang on which page is active.
  buildFlagView(window, panel);
}

}  // namespace VYR2
