/*
 * Builds the developer panel as one window with two pages: items, scenes, levels and progress
 * share the first, and the map fills the second. The buttons are bound to methods of one debag
 * component, and the inputs are stored in its fields for those methods to use. The dropdowns are
 * created with empty lists, so filling them is left to other code.
 */
#include "scenes/vyr1/debug_panel.h"

#include "debug/vyr1_panel.h"
#include "platform/core/host.h"
#include "platform/ui/form_controls.h"
#include "scenes/kit/debug_widgets.h"

namespace VYR1 {
namespace {

using Kind = UpgradeTrack::Kind;

// The quarters are 4 apart: they span x -530 to -2 and 2 to 530, and y -291 to -41 and -37 to 213.
// A new size therefore needs new centres too.
constexpr Vec2 quarter{528, 250};
constexpr ui::Box topLeft{{-266, 88}, quarter}, topRight{{266, 88}, quarter};
constexpr ui::Box bottomLeft{{-266, -166}, quarter}, bottomRight{{266, -166}, quarter};
// `whole` is the width of a full row inside the 528 of a quarter. The warp row divides it into 250
// + 125 + 125.
constexpr float whole = 500, half = 250;

void buildItems(Object& page, Ref<debag> panel) {
  Object& section = ui::debugSection(page, "アイテム", topLeft);
  Object& choice = ui::debugRow(section);
  panel->drop_itemlist = ui::debugDropdown(choice, "drop_itemlist", 300, {});
  panel->field_itemnum = ui::debugNumber(choice, "itemnum", 1, 99);
  ui::debugButton(ui::debugRow(section), "バッグに追加", whole, {"addItem", bind(panel, &debag::addItem)});
  Object& more = ui::debugRow(section);
  ui::debugButton(more, "加工素材を倉庫に追加", half,
                  {"addProcessingMaterials", bind(panel, &debag::addProcessingMaterials)});
  ui::debugButton(more, "アイテムをリセット", half, {"resetItems", bind(panel, &debag::resetItems)});
}

void buildScenes(Object& page, Ref<debag> panel) {
  Object& section = ui::debugSection(page, "シーン", topRight);
  Object& warp = ui::debugRow(section);
  panel->drop_scenelist = ui::debugDropdown(warp, "drop_scenelist", half, {});
  panel->drop_scenelist->onChange = bind(panel, &debag::sceneChosen);
  // One method serves both buttons; the Facing bound here tells them apart.
  panel->sceneLeftBtn =
      ui::debugButton(warp, "左端へ", half / 2, {"sceneLeftBtn", bind(panel, &debag::warpTo, Facing::Left)});
  panel->sceneRightBtn = ui::debugButton(warp, "右端へ", half / 2,
                                         {"sceneRightBtn", bind(panel, &debag::warpTo, Facing::Right)});
  Object& parking = ui::debugRow(section);
  panel->drop_buggyscenelist = ui::debugDropdown(parking, "drop_buggyscenelist", half, {});
  ui::debugButton(parking, "バギーを置く", half, {"parkBuggy", bind(panel, &debag::parkBuggy)});
  ui::debugButton(ui::debugRow(section), "再読み込み", whole, {"reload", bind(panel, &debag::reload)});
}

// The control names are made from the enum name: Kind::battery gives "batterylevel" for the field
// and "batterylevelSet" for the button. The upper bound is taken from the track, so a longer track
// needs no change here.
NumberField buildLevel(Object& section, Ref<debag> panel, Kind kind) {
  const UpgradeTrack track(kind);
  const std::string name = std::string(enumName(kind)) + "level";
  Object& row = ui::debugRow(section);
  ui::debugLabel(row, track.name.ja, 150);
  const NumberField field = ui::debugNumber(row, name, 1, track.highestLevel());
  ui::debugButton(row, "設定", 150, {name + "Set", bind(panel, &debag::setLevel, kind)});
  return field;
}

void buildLevels(Object& page, Ref<debag> panel) {
  Object& section = ui::debugSection(page, "レベル", bottomLeft);
  panel->field_batterylevel = buildLevel(section, panel, Kind::battery);
  panel->field_lifelevel = buildLevel(section, panel, Kind::life);
  panel->field_knifelevel = buildLevel(section, panel, Kind::knife);
}

void buildProgress(Object& page, Ref<debag> panel) {
  Object& section = ui::debugSection(page, "進行", bottomRight);
  Object& resets = ui::debugRow(section);
  ui::debugButton(resets, "チュートリアルをリセット", half,
                  {"resetTutorials", bind(panel, &debag::resetTutorials)});
  ui::debugButton(resets, "ストーリーをリセット", half, {"resetStory", bind(panel, &debag::resetStory)});
  Object& endings = ui::debugRow(section);
  for (const int ending : {1, 2, 3}) {
    const std::string number = std::to_string(ending);
    ui::debugButton(endings, "ENDING " + number, whole / 3,
                    {"viewEnding" + number, bind(panel, &debag::viewEnding, ending)});
  }
  ui::debugButton(ui::debugRow(section), "すべてリセット", whole,
                  {"resetAll", bind(panel, &debag::resetAll)});
}

// Each region starts a row of its own.
void buildAreaToggles(Object& section, Ref<debag> panel) {
  Ref<Object> row;
  for (const Area* area : debag::areasInOrder()) {
    if (area->name == baseScene) continue;
    // Keeps what follows the first underscore and drops the other underscores, so `x_a_12` becomes
    // `a12`. A name without one stays whole, since npos + 1 wraps to 0.
    std::string name = area->name.substr(area->name.find('_') + 1);
    std::erase(name, '_');
    // The first character stands for the region and the rest is the number: `a1` opens a row,
    // `a12` does not. A region of nine areas takes a row of seven and a row of two. `row` is empty
    // until the first match, so the first area that is not the base scene must have the number 1.
    if (name.substr(1) == "1" || row->children().size() == 7) row = ui::debugRow(section);
    const Ref<Toggle> toggle = ui::toggle(*row, name, {{}, {146, row->size.y}}, name);
    toggle->onChange = bind(panel, &debag::countMap);
    panel->mapToggles.push_back({area, toggle});
  }
}

void buildMap(Object& page, Ref<debag> panel) {
  // Covers the same ground as the four quarters together. Seven toggles of 146 take 1022 of its
  // 1060.
  Object& section = ui::debugSection(page, "マップ", {{0, -39}, {1060, 504}});
  buildAreaToggles(section, panel);
  // An empty row, which sets the toggles apart from the buttons.
  ui::debugRow(section).size.y = 32;
  Object& row = ui::debugRow(section);
  panel->mapcompText = ui::debugLabel(row, "", 190);
  ui::debugButton(row, "全選択 / 全解除", 210, {"toggleAllAreas", bind(panel, &debag::toggleAllAreas)});
  ui::debugButton(row, "踏破済みにする", 210, {"setMap", bind(panel, &debag::setMap)});
  ui::debugButton(row, "マップをリセット", 210, {"resetMap", bind(panel, &debag::resetMap)});
  ui::debugButton(row, "ピンをリセット", 210, {"resetPins", bind(panel, &debag::resetPins)});
}

}  // namespace

void buildDebugPanel() {
  if (!Host::debug()) return;
  const Ref<debag> panel = Scene::create("debag").add<debag>();
  Object& window = ui::debugWindow("DebugCanvas", {"debugOpen", bind(panel, &debag::open)},
                                   {"debugClose", bind(panel, &debag::close)});
  ui::button(window, "nextPage", {.at = {350, 258}, .text = "次のページ"}, bind(panel, &debag::nextPage));
  panel->DebugWindow = window;
  panel->Debug1 = ui::node(window, "Debug1");
  panel->Debug2 = ui::node(window, "Debug2");
  // Both pages lie over each other in the window, so only one may be shown at a time.
  panel->Debug2->setActive(false);
  // The four are called through one pointer type, so their signatures must stay alike.
  for (const auto build : {buildItems, buildScenes, buildLevels, buildProgress}) build(*panel->Debug1, panel);
  buildMap(*panel->Debug2, panel);
}

}  // namespace VYR1
