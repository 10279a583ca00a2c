/*
 * Builds a save in the midst of a game by running the game itself. In a launch of its own,
 * `writeMidGameSave` brings up the title and calls the `stageGame` of the trial's episode, which
 * writes story flags, places, levels and items at random, loads the scene and lets the monkey play
 * for a while. The finished folder is then moved to a shared place beside the trials, and its
 * files are copied into the folder of each trial that uses it. `quietStory` stands apart: it
 * changes the save data of a game that already runs.
 */
#include "stress/mid_game.h"

#include <fmt/format.h>
#include <span>

#include "common/save_data.h"
#include "platform/core/random.h"
#include "stress/visitor.h"
#include "vyr1/items/upgrade_track.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/resume_point.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_flag.h"

namespace {

// Some play, so that the game itself writes the keys that are not set here.
constexpr int settlingSteps = 600;

// The upper bound of `range` is left out, so `oneIn(4)` draws 0 to 3 and holds for 0. `oneIn(1)`
// always holds.
bool oneIn(int chances) { return Random::range(0, chances) == 0; }

// The list must not be empty. The result refers into the list, so with a temporary list it must be
// used within the same statement.
template <class List>
const auto& anyOf(const List& list) {
  return list[Random::range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

namespace VYR1 {
namespace {

// Puts the player where some exit of some area leads, as if he had just come through it, so the
// place is one that the game can reach.
void placePlayerAndBuggy() {
  const Area& area = anyOf(allAreas());
  const Destination entry = destinationOf(anyOf(area.exits));
  storeArrival(entry);
  // At the base, and half the time elsewhere, the buggy's keys are left alone.
  if (entry.nextArea == baseScene || oneIn(2)) return;
  SaveData::SetString(keyOf(KEY::initBuggyScene), entry.nextArea);
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), entry.nextPos + Vec2{0, buggy::lift});
  SaveData::SetFloat(keyOf(KEY::initBuggyBattery), Random::range(0.f, 1.f));
}

void stageGame(Visitor& game) {
  // One share for the whole game, from 1 to 3: with 1 every flag in the range below is set, with 3
  // about a third of them. So some games are far on and others have barely begun.
  const int storyShare = Random::range(1, 4);
  for (const STORYKEY key : enumValues<STORYKEY>()) {
    if (key < STORYKEY::firstKillEnemy || key > STORYKEY::firstReleaseWarp) continue;
    SaveData::SetBool(StoryKeyHelper::getKey(key), oneIn(storyShare));
  }
  // Comes after the loop, so that it holds whatever was drawn there.
  SaveData::SetBool(StoryKeyHelper::getKey(STORYKEY::openingAfter), true);
  if (oneIn(4))
    SaveData::SetString(keyOf(KEY::initScene), baseScene);
  else
    placePlayerAndBuggy();
  // Body keeps its stock. Materials get 0 to 39, and about one in three of the other ids,
  // materials included, gets an `Istock` of 1.
  for (const ItemId id : enumValues<ItemId>()) {
    itemdata& item = itemlist::of(id);
    if (item.isMaterial() && id != ItemId::Body) item.Sstock = Random::range(0, 40);
    if (id != ItemId::Body && oneIn(3)) item.Istock = 1;
  }
  itemlist::save();
  for (const auto kind : enumValues<UpgradeTrack::Kind>()) UpgradeTrack(kind).setLevel(Random::range(1, 4));
  // The scene is loaded after the keys, items and levels are written, so that it starts from them.
  game.loadScene(SaveData::GetString(keyOf(KEY::initScene)));
  game.monkey(settlingSteps);
}

}  // namespace
}  // namespace VYR1

namespace VYR2 {
namespace {

using enum EventFlagList;

// The order matters: `stageGame` sets the flags from the first up to a chosen one, so a later flag
// is not set there without those before it. The last entry must remain the visit underground,
// since a game that starts there takes the whole list.
constexpr EventFlagList mainStory[] = {FIRST_TAKE_FOOD,
                                       FIRST_HALFBATTERY,
                                       FIRST_LOOK_WHITEWOMAN,
                                       COULDNOT_FIND_ANIK,
                                       TAKE_BUDDY_PERMISSION,
                                       BIG_OCTOPUS_COUNT,
                                       FIND_ANIK,
                                       BACK_CAMP_WITH_ANIK,
                                       SHOULD_REPAIR_SPACESHIP,
                                       CANNOT_THROUGH_MAGMA,
                                       FIRST_VISIT_MONSTERVILLAGE,
                                       LOOK_ROCKETPARTS,
                                       FIRST_TALK_MONOCHIRI,
                                       REPAIRED_SPACESHIP,
                                       RUBBLE_EVENT_FLAG,
                                       BROKEN_RUBBLE,
                                       FIRST_VISIT_UNDERGROUND};

void placePlayerAndBuggy(const AreaPlan& area) {
  const Vec2 at = area.standing(area.arrivalX(anyOf(area.exits)));
  const SaveGameStatus view{.cameraPosition = {at + Vec2{0, 3}, -10}, .area = area.area};
  SaveData::SetClass(SaveKey::saveGameStatus, view);
  SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerPosition = at});
  if (kindOf(area.area) == AreaKind::UnderGround || oneIn(2)) return;
  // The default positions of the two give the height of the buggy relative to the player, which is
  // kept at the new place.
  const float lift = SaveBuggyStatus().buggyPosition.y - SavePlayerStatus().playerPosition.y;
  SaveData::SetClass(SaveKey::saveBuggyStatus,
                     SaveBuggyStatus{.buggyPosition = at + Vec2{0, lift}, .area = area.area});
}

// Chest counts run from 1 to 39, and about one kind in three also goes into the bag, 1 to 3 of it.
// `isItemKind` is asked first, so that the data base is not searched for a value that is no item.
void giveItems() {
  for (const ItemList kind : enumValues<ItemList>()) {
    if (!isItemKind(kind) || ItemManager::GetItemDataBase(kind).itemCategory != ItemCategory::Normal)
      continue;
    ItemManager::AddChestItem(kind, Random::range(1, 40));
    if (oneIn(3)) ItemManager::AddBagItem(kind, Random::range(1, 4));
  }
  ItemManager::AddChestItem(ItemList::SmallBaseCamp, 1);
}

// The story and the places go into the save data before the scene is loaded. The items and the
// camp are added to the running scene after it, and then the game saves.
void stageGame(Visitor& game) {
  const AreaPlan& area = oneIn(4) ? planOf(AreaList::BaseCamp) : anyOf(areaPlans());
  const bool underground = kindOf(area.area) == AreaKind::UnderGround;
  const EventFlagList* last = underground ? &mainStory[std::size(mainStory) - 1] : &anyOf(mainStory);
  // `last` is included, hence the + 1. If it points to FIND_ANIK, the first seven flags are set.
  for (const EventFlagList flag : std::span(mainStory, last + 1)) EventFlag::Set(flag, true);
  SaveData::SetBool(SaveKey::repairSpaceShipFlag, SaveData::GetBool(enumName(REPAIRED_SPACESHIP)));
  // A companion is chosen only when the story has got as far as bringing Anik back.
  if (SaveData::GetBool(enumName(BACK_CAMP_WITH_ANIK))) {
    SaveData::SetInt(SaveKey::followBuddy, static_cast<int>(anyOf(enumValues<Buddy>())));
  }
  for (const char* level : {SaveKey::knifeLevel, SaveKey::buggyLevel})
    SaveData::SetInt(level, Random::range(1, 4));
  placePlayerAndBuggy(area);
  game.loadScene("Main_VYR2");
  giveItems();
  if (area.area != AreaList::BaseCamp && !underground && oneIn(2)) addCampAtPlayer();
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Data1);
  game.monkey(settlingSteps);
  // The monkey may have ended in a menu or some other state. Then this save is left out, and the
  // one made before its play has to serve.
  if (GameManager::gameState == GameState::Main) SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
}

}  // namespace
}  // namespace VYR2

void writeMidGameSave(const Trial& trial, int trialsToOneSave) {
  // Keeps the parity, and with it the episode. With 3 trials to one save, trials 0, 2 and 4 share
  // save 0, trials 1, 3 and 5 share save 1, and trial 6 begins save 2. With 1, the number stays as
  // it is.
  const int number = trial.number / (2 * trialsToOneSave) * 2 + trial.number % 2;
  const fs::path shared = trial.folder.parent_path() / fmt::format("save-{}", number);
  if (!fs::exists(shared)) {
    launch([&] {
      // Seeded by the number of the save and not of the trial, so it does not matter which of the
      // neighbours makes it.
      Visitor game({number, trial.folder});
      game.until("title");
      trial.episode() == 1 ? VYR1::stageGame(game) : VYR2::stageGame(game);
      game.quit();
    });
    std::error_code madeMeanwhile;
    // Neighbours that run at the same time may each make the save. The rename puts a whole folder
    // in place at once, and it fails if another has already put a filled one there. That error is
    // ignored, since the other's save serves as well.
    fs::rename(trial.folder, shared, madeMeanwhile);
  }
  writeContents(trial.folder, contentsOf(shared));
}

// Needs a running game, and belongs before the scene is loaded, as in `travel`.
void quietStory(int episode) {
  if (episode == 1) {
    using namespace VYR1;
    for (const STORYKEY key : enumValues<STORYKEY>()) SaveData::SetBool(StoryKeyHelper::getKey(key), true);
  } else {
    for (const auto flag : VYR2::mainStory) VYR2::EventFlag::Set(flag, true);
    for (const auto kind : enumValues<VYR2::TutorialKind>()) VYR2::SaveData::SetBool(enumName(kind), true);
  }
}
