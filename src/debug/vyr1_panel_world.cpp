// The warps, the buggy's parking and the map.
#include <algorithm>

#include "debug/vyr1_panel.h"
#include "platform/io/content.h"
#include "platform/ui/button.h"
#include "platform/ui/form_controls.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// at() throws if the value is no index of the options, as with an empty list.
const std::string& choiceOf(const Dropdown& dropdown) { return dropdown.options.at(dropdown.value()); }

// Looks first through the rows of debug.yaml for that end, where the first row naming the scene
// wins, and falls back on the area's own arrival point. Whoever enters at the left end faces
// right, and the reverse. A scene with neither a row nor an area is reported through rows.fail.
Destination entryOf(const std::string& scene, Facing end) {
  const Facing inwards = end == Facing::Left ? Facing::Right : Facing::Left;
  const Content rows = Content::load("content/vyr1/debug.yaml")[end == Facing::Left ? "left" : "right"];
  for (const Content& row : rows.items()) {
    if (std::ranges::count(row["scenes"].as<std::vector<std::string>>(), scene) == 0) continue;
    const Content entry = row["entry"];
    return {scene,
            entry["at"].as<Vec2>(),
            inwards,
            entry["camera"].as<Vec2>(),
            entry["back"].as<Vec2>(),
            entry["front"].as<Vec2>()};
  }
  const Area* area = findArea(scene);
  if (!area) rows.fail("no entry for " + scene);
  return area->destinationAt(area->arrival(end), inwards);
}

void storeEntry(const Destination& entry) {
  SaveData::SetVector2(keyOf(KEY::initPos), entry.nextPos);
  storeFacing(KEY::initMuki, entry.nextMuki);
  storeView(entry.nextCameraPos, entry.nextBackPos, entry.nextFrontPos);
  // For a scene that is no field scene, the scene name stored earlier stays.
  if (isFieldScene(entry.nextArea)) SaveData::SetString(keyOf(KEY::initScene), entry.nextArea);
}

// Without this a rider would arrive inside a hidden buggy.
void bringBuggy(const Destination& entry) {
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), entry.nextPos + Vec2{0, buggy::lift});
  storeFacing(KEY::initBuggyMuki, entry.nextMuki);
  if (isFieldScene(entry.nextArea)) SaveData::SetString(keyOf(KEY::initBuggyScene), entry.nextArea);
}

// Leaves the buggy's scene in the store; just the place and the facing within it go.
void forgetBuggyPlace() {
  for (const KEY key : {KEY::initBuggyPos, KEY::initBuggyMuki}) SaveData::Remove(keyOf(key));
}

void useStartPlace() {
  for (const KEY key : {KEY::initPos, KEY::initMuki, KEY::initCamera, KEY::initBack, KEY::initFront})
    SaveData::Remove(keyOf(key));
  if (playerRides()) forgetBuggyPlace();
}

std::string textOf(Cell cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }
std::vector<std::string> exploredCells() { return SaveData::GetList<std::string>(keyOf(KEY::initMap)); }

}  // namespace

std::vector<const Area*> debag::areasInOrder() {
  std::vector<const Area*> areas;
  for (const Area& area : allAreas()) areas.push_back(&area);
  // By "main_a", then by length, so that "d10" follows "d9".
  std::ranges::sort(areas, {}, [](const Area* area) {
    // sizeof counts the closing zero too, so the first key is 6 characters long: "main_" and the
    // letter after it.
    return std::tuple(area->name.substr(0, sizeof "main_"), area->name.size(), area->name);
  });
  return areas;
}

void debag::refreshScenes() {
  drop_scenelist->options = {"title", "opening"};
  drop_buggyscenelist->options.clear();
  for (const Ref<Dropdown>& dropdown : {drop_scenelist, drop_buggyscenelist}) {
    // Both lists get the areas in the same order, but the buggy's list lacks the two scenes put in
    // front above.
    for (const Area* area : areasInOrder()) dropdown->options.push_back(area->name);
    dropdown->setValue(0);
  }
  // Brings the two end buttons into line with the first choice.
  sceneChosen();
}

void debag::sceneChosen() {
  const Area* area = findArea(choiceOf(*drop_scenelist));
  // A choice that is no area has no exits to ask about, so both buttons stay usable and entryOf()
  // relies on the rows.
  sceneLeftBtn->interactable = !area || area->exitAt(Facing::Left);
  sceneRightBtn->interactable = !area || area->exitAt(Facing::Right);
}

void debag::warpTo(Facing end) {
  releasePlayer();
  const Destination entry = entryOf(choiceOf(*drop_scenelist), end);
  storeEntry(entry);
  if (playerRides()) bringBuggy(entry);
  // Has to follow the two calls above: it removes the place they have just written, while the
  // scene name they stored remains.
  if (entry.nextArea == baseScene) useStartPlace();
  storeMoveMode();
  // Saved before the load, once all parts of the entry are written.
  SaveData::Save();
  Scene::load(entry.nextArea);
}

void debag::reload() {
  releasePlayer();
  Scene::load(Scene::name());
}

void debag::parkBuggy() {
  // While the player rides, warpTo() is what moves the buggy.
  if (playerRides()) return;
  SaveData::SetString(keyOf(KEY::initBuggyScene), choiceOf(*drop_buggyscenelist));
  // The old place was a point in the old scene and would mean nothing in the new one.
  forgetBuggyPlace();
  SaveData::Save();
  reload();
}

void debag::refreshMap() {
  const std::vector<std::string> explored = exploredCells();
  // Cells are compared in their stored form, so the cell 3, 7 is looked up as "3,7".
  const auto isExplored = [&](Cell cell) { return std::ranges::count(explored, textOf(cell)) > 0; };
  for (const auto& [area, toggle] : mapToggles) toggle->setOn(std::ranges::all_of(area->cells, isExplored));
  // Shows the game's own figure; countMap() replaces it with one worked out from the toggles.
  showCompletion(mainstatus::mapcomp);
}

std::vector<Cell> debag::chosenCells() const {
  std::vector<Cell> cells;
  for (const auto& [area, toggle] : mapToggles) {
    if (!toggle->isOn()) continue;
    for (const Cell cell : area->cells) {
      // Areas may share a cell, which must count once in the percentage.
      if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
  }
  return cells;
}

// Multiplies before dividing, as the integer division would otherwise give 0 for anything short of
// the whole world. With 300 cells in the world, 50 chosen ones give 5000 / 300, shown as 16.
void debag::countMap() { showCompletion(static_cast<int>(chosenCells().size()) * 100 / map::cellsInWorld); }

void debag::showCompletion(int mapcomp) { mapcompText->text = "踏破率：" + std::to_string(mapcomp) + "%"; }

void debag::toggleAllAreas() {
  // Asked once before the loop changes the toggles. A single toggle that is off makes the press
  // switch all of them on.
  const bool allOn = std::ranges::all_of(mapToggles, [](const auto& entry) { return entry.toggle->isOn(); });
  for (const AreaToggle& entry : mapToggles) entry.toggle->setOn(!allOn);
}

// Adds and never takes away: cells of an area whose toggle is off stay explored, and resetMap() is
// what clears the stored list. The texture and the grid are changed along with the list, so the
// live map and the store agree.
void debag::setMap() {
  std::vector<std::string> explored = exploredCells();
  for (const Cell cell : chosenCells()) {
    map::texture->set(cell.x, cell.y, {0.39f, 0.78f, 0.78f});
    (*map::sel)[cell.x][cell.y] = true;
    if (std::ranges::count(explored, textOf(cell)) == 0) explored.push_back(textOf(cell));
  }
  SaveData::SetList(keyOf(KEY::initMap), explored);
  SaveData::Save();
}

}  // namespace VYR1
