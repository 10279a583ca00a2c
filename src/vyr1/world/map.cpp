/*
 * Records the cells the player has explored, paints them on the sheet and opens the map window. A
 * mappoint that he steps onto calls mapC, which repaints the cell he leaves, moves X and Y,
 * recentres the camera and passes the new percentage to rewardProgress. Grid and texture are
 * static and outlast a scene; start refills them from the save, and after forget it makes both
 * anew.
 */
#include "vyr1/world/map.h"

#include "common/language.h"
#include "common/map_texture.h"
#include "common/sound_players.h"
#include "platform/input/input.h"
#include "platform/io/text.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

constexpr Color explored{0.39f, 0.78f, 0.78f};
constexpr int mapCompleteMessage = 7;
constexpr std::pair<int, int> goalsByPercent[] = {{10, 17}, {30, 18}, {50, 19}};
constexpr float pointReach = 0.5f;

std::vector<std::string> storedCells() { return SaveData::GetList<std::string>(keyOf(KEY::initMap)); }

std::optional<Cell> parseCell(std::string_view text) {
  const auto parts = splitText(text, ',');
  if (parts.size() != 2) return std::nullopt;
  // An unreadable number becomes -1 and fails the range check, so "64,x" gives no cell. mark
  // relies on this, as it indexes the grid unchecked.
  const Cell cell{parseInt(parts[0]).value_or(-1), parseInt(parts[1]).value_or(-1)};
  const auto inGrid = [](int value) { return value >= 0 && value < map::side; };
  return inGrid(cell.x) && inGrid(cell.y) ? std::optional(cell) : std::nullopt;
}

void storeCell(Cell cell) {
  std::vector<std::string> cells = storedCells();
  const std::string entry = std::to_string(cell.x) + "," + std::to_string(cell.y);
  if (std::ranges::count(cells, entry) > 0) return;
  cells.push_back(entry);
  SaveData::SetList(keyOf(KEY::initMap), cells);
  SaveData::Save();
}

void mark(Cell cell, Color colour) {
  (*map::sel)[cell.x][cell.y] = true;
  map::texture->set(cell.x, cell.y, colour);
}

// A reset leaves (0, 0).
Cell currentCell() { return map::X == 0 && map::Y == 0 ? map::home : Cell{map::X, map::Y}; }

void rewardProgress(int percent) {
  for (const auto& [needed, goal] : goalsByPercent) {
    // An exact match will do: mapC marks at most two new cells, which add 200 / 219 of a percent,
    // so it skips no whole percent. From 22 to 24 cells the result is 10, and each mapC then
    // reports goal 17 again.
    if (percent == needed) reportGoal(goal);
  }
  if (percent == 100) tellStoryWithChoice(STORYKEY::mapComp, mapCompleteMessage);
}

}  // namespace

void map::start() {
  if (!sel) {
    sel = std::make_unique<Grid>();
    texture = MapTexture::create();
  }
  object().get<Sprite>()->pixels = texture;
  for (const std::string& entry : storedCells()) {
    if (const auto cell = parseCell(entry)) mark(*cell, explored);
  }
  mapcompletion();
  lookAtCurrentCell();
  mappop::reload();
}

int map::mapcompletion() {
  int count = 0;
  if (sel) {
    for (const auto& column : *sel) count += static_cast<int>(std::ranges::count(column, true));
  }
  // Rounds down: 218 cells give 99, and 100 needs 219. Without a grid it stores 0.
  return mainstatus::mapcomp = std::min(count * 100 / cellsInWorld, 100);
}

void map::mapC(int x, int y) {
  if (!sel) return;
  // This comes before X and Y change, while currentCell still names the cell he leaves. The new
  // cell is stored only when he leaves it in turn.
  mark(currentCell(), explored);
  storeCell(currentCell());
  X = x;
  Y = y;
  mark({x, y}, MapTexture::currentCell);
  if (instance) instance->lookAtCurrentCell();
  rewardProgress(mapcompletion());
}

void map::forget() {
  X = Y = 0;
  sel.reset();
}

Vec2 map::placeOf(Cell cell) {
  return sheet.min() + Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} * (sheet.w / side);
}

// It moves a little less than a cell for each cell, so far places are seen with more of the way home.
void map::lookAtCurrentCell() {
  const Cell cell = currentCell();
  // For home, y is 64 * 0.0921875 + 16.5 = 22.4, the same as in the overview.
  cam->object().setPosition({static_cast<float>(side - cell.x) * -0.0859375f - 1.35f,
                             static_cast<float>(cell.y) * 0.0921875f + 16.5f, overview.z});
}

// Only for a press that began on the minimap: not for one spent by a window that has just closed, nor for a
// finger that slides onto it.
void map::update() {
  if (!Input::held() || playerHeld() || playerDead() || !minimap || !Pointer::beganOn(*minimap)) return;
  // The mode is static and may still be Warping, which would make activeMap list the destinations.
  mapmode = Mode::Browsing;
  activeMap();
}

void map::activeMap() {
  setSE::SE(setSE::Confirm);
  lockPlayer();
  weapontab::closeIfPresent();
  window->show();
  if (mapmode == Mode::Warping) offerDestinations();
}

void map::offerDestinations() {
  for (const Ref<Object>& shown : window->warpObjects) shown->setActive(true);
  warpTitleText->text = tr("ワープ先を選択してください", "Where will you teleport?");
  for (size_t i = 0; i < warpPoints.size(); ++i) {
    const WarpSite& site = warpSites()[i];
    const bool here = site.destination.nextArea == Scene::name();
    warpPoints[i].warpPointText->text = here ? tr("現在地", "You are here") : site.label.get();
    warpPoints[i].button->setActive(here || site.released());
    warpPoints[i].warpPointImage->setActive(here || site.released());
  }
  warpList->arrange();
}

// At the base the first update reports the cell wherever he stands. Elsewhere, a player who
// arrives on the point must step off it before it counts.
void mappoint::start() { kyotenflag = Scene::name() == baseScene; }

void mappoint::update() {
  const bool stoodOn = std::abs(move::instance->object().x() - object().x()) <= pointReach;
  if (std::exchange(kyotenflag, false) || (stoodOn && flag)) mapS();
  if (!stoodOn) flag = true;
}

void mappoint::mapS() {
  flag = false;
  map::mapC(x, y);
}

}  // namespace VYR1
