#include "vyr2/core/live_keys.h"

#include "common/map_texture.h"
#include "common/save_data.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/settled_player.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

// Beyond any real game, and far from overflowing.
constexpr int largestCount = 999'999;
constexpr double longestPlayTime = 1e9;
// A transfer costs battery by its weight, so none waits longer than a full camp pays for.
constexpr float longestSendWait =
    Default::maxSimpleBaseCampBattery / Default::sbcUnitSendBattery * Default::sbcUnitSendTime;
// One is pitched only by a player who touches no other, so no two of an area stand closer.
constexpr float campSpacing = 2;

int readLevel(const char* key, int first, int last) {
  return std::clamp(SaveData::GetInt(key, first), first, last);
}

int readCount(const char* key, int fallback = 0, int largest = largestCount) {
  return std::clamp(SaveData::GetInt(key, fallback), 0, largest);
}

// Any negative value stands for "to be filled" or "none".
float readCharge(const char* key, float full) {
  return std::clamp(SaveData::GetFloat(key, G::toBeFilled), G::toBeFilled, full);
}

template <NamedEnum E>
E readEnum(const char* key, E fallback) {
  const auto value = static_cast<E>(SaveData::GetInt(key, static_cast<int>(fallback)));
  return isValidEnum(value) ? value : fallback;
}

void readSuit() {
  G::lifeLevel = readLevel(SaveKey::lifeLevel, Default::firstVitalLevel, Default::maxLifeLevel);
  G::life = readCharge(SaveKey::initLife, G::fullLife());
  G::batteryLevel = readLevel(SaveKey::batteryLevel, Default::firstVitalLevel, Default::maxBatteryLevel);
  G::battery = readCharge(SaveKey::initBattery, G::fullBattery());
  G::knifeLevel = readLevel(SaveKey::knifeLevel, 1, Default::maxKnifeLevel);
  G::weaponMode = readEnum(SaveKey::initWeapon, WeaponList::Knife);
  G::followBuddy = readEnum(SaveKey::followBuddy, Buddy::None);
}

void readDrinks() {
  const auto drinks = SaveData::GetClass<DrinkData>(SaveKey::drinkData);
  G::hotDrinkingFlag = drinks.hotDrinkFlag;
  G::coldDrinkingFlag = drinks.coldDrinkFlag;
  G::hotDrinkingTime = std::clamp(drinks.hotDrinkTime, 0.f, Default::maxDrinkTime);
  G::coldDrinkingTime = std::clamp(drinks.coldDrinkTime, 0.f, Default::maxDrinkTime);
}

// The saved order comes first. Owned kinds that it lacks follow, or nothing would ever show them.
std::vector<ItemList> readOrder(const char* key, bool (*owned)(const ItemData&)) {
  std::vector<ItemList> order;
  for (ItemList kind : SaveData::GetList<ItemList>(key)) ItemManager::SetItemList(kind, order);
  for (const ItemData& row : G::items) {
    if (owned(row)) ItemManager::SetItemList(row.itemList, order);
  }
  return order;
}

bool fillsBagSlot(const ItemData& row) {
  return row.inventoryCount > 0 &&
         ItemManager::GetItemDataBase(row.itemList).itemCategory == ItemCategory::Normal;
}

void readItems() {
  G::MAXBagSpace = Default::bagSpace;
  G::MAXBagWeight = G::MAXBagSpace * Default::oneBagSpaceWeight;
  const auto saved = SaveData::GetList<ItemData>(SaveKey::itemData);
  if (saved.empty()) {
    ItemManager::InitializeItemData();
  } else {
    G::items = ItemManager::soundRows(saved);
    G::haveHighEnergy |= ItemManager::GetItemHaveCount(ItemList::HighEnergy) > 0;
    G::haveItemList = readOrder(SaveKey::haveItemList, fillsBagSlot);
    G::stockItemList = readOrder(SaveKey::stockItemList, [](auto& row) { return row.stockCount > 0; });
  }
  ItemManager::AddToolItem(ItemList::Drone, 1);
  G::bagWeight = ItemManager::GetBagWeight();
}

float readSendWait(float wait) { return std::clamp(wait, 0.f, longestSendWait); }

void readBuggyAndCamps() {
  G::buggyLevel = readLevel(SaveKey::buggyLevel, 1, Default::maxBuggyLevel);
  G::buggyBattery = readCharge(SaveKey::initBuggyBattery, Default::maxBuggyBattery);
  G::simpleBaseCamps = SaveData::GetList<SimpleBaseCampData>(SaveKey::setSimpleBaseCampList);
  for (SimpleBaseCampData& camp : G::simpleBaseCamps) {
    camp.battery = std::clamp<float>(camp.battery, 0, Default::maxSimpleBaseCampBattery);
    camp.sendAcceptTime = readSendWait(camp.sendAcceptTime);
  }
  G::haveSimpleBaseCampBattery =
      readCharge(SaveKey::haveSimpleBaseCampBattery, Default::maxSimpleBaseCampBattery);
  G::haveSimpleBaseCampSendAcceptTime =
      readSendWait(SaveData::GetFloat(SaveKey::haveSimpleBaseCampSendAcceptTime));
}

void readProgress() {
  const double playTime = parseDouble(SaveData::GetString(SaveKey::playTime)).value_or(0);
  G::playTime = std::clamp(playTime, 0.0, longestPlayTime);
  G::continueCount =
      readCount(SaveKey::continueCount, Default::maxContinueCount_VYR2, Default::maxContinueCount_VYR2);
  G::deadCount = readCount(SaveKey::deadCount);
  G::repairSpaceShipFlag = SaveData::GetBool(SaveKey::repairSpaceShipFlag);
  G::mapPins = SaveData::GetList<MapPinData>(SaveKey::mapPinData);
  if (std::ssize(G::mapPins) > Default::maxMapPinCount) G::mapPins.resize(Default::maxMapPinCount);
}

void SettingGoalStatus() {
  G::goal_killEnemyCount = readCount(GoalKey::killEnemyCount);
  G::goal_createItemList = SaveData::GetList<ItemList>(GoalKey::allItemProceccing);
  G::goal_collectStoneCount = readCount(GoalKey::collectStone);
}

void SettingDeviceTutorialList() {
  G::deviceTutorialList = enumValues<TutorialKind>();
  std::erase_if(G::deviceTutorialList, std::not_fn(TutorialManager::CheckVisibled));
}

void keepOnMap(Vec2& cell) {
  cell = {std::clamp<float>(cell.x, -1, MapTexture::side), std::clamp<float>(cell.y, -1, MapTexture::side)};
}

// A damaged save may put a thing where no ground, exit or camera is. In a real game each stands at depth 0
// within a cell of its area's ground line, `lift` above it.
Vec2 onTheGround(const AreaPlan& plan, float x, float lift) {
  return plan.standing(std::clamp(x, plan.left(), plan.right())) + Vec2{0, lift};
}

bool isOffTheGround(const AreaPlan& plan, Vec3 place, float lift = 0) {
  return (place.xy() - onTheGround(plan, place.x, lift)).length() >= AreaPlan::cellWidth;
}

void bringOntoTheGround(const AreaPlan& plan, Vec3& place, float lift) {
  place = isOffTheGround(plan, place, lift) ? onTheGround(plan, place.x, lift) : place.xy();
}

// A parallax layer only drifts sideways, and never by as much as the width of its area.
void keepNearRest(float& x, float rest, const AreaPlan& plan) {
  const float reach = plan.right() - plan.left();
  x = std::clamp(x, rest - reach, rest + reach);
}

void keepNearRest(Vec3& layer, Vec3 rest, const AreaPlan& plan) {
  keepNearRest(layer.x, rest.x, plan);
  layer = {layer.x, rest.y, rest.z};
}

void bringPlayerIntoHisArea() {
  const AreaPlan& plan = planOf(G::saveGameStatus.area);
  Vec3& place = G::savePlayerStatus.playerPosition;
  place = isOffTheGround(plan, place) ? plan.standing(plan.arrivalX(plan.exits.front())) : place.xy();
}

// The camera stays within a cell of where it stands over him, at its one depth.
void bringViewToHim() {
  SaveGameStatus& view = G::saveGameStatus;
  const Vec2 overHim = G::savePlayerStatus.playerPosition.xy() + Vec2{0, CameraController::height};
  if ((view.cameraPosition.xy() - overHim).length() >= AreaPlan::cellWidth) view.cameraPosition = overHim;
  view.cameraPosition.z = SaveGameStatus{}.cameraPosition.z;
  const AreaPlan& plan = planOf(view.area);
  keepNearRest(view.frontPosition, Parallaxing::frontAtRest, plan);
  keepNearRest(view.backPosition, Parallaxing::backAtRest, plan);
}

// A damaged save may repeat a camp hundreds of times over, each copy with its own controls to hit-test.
void dropCampsOnCamps() {
  std::vector<SimpleBaseCampData> apart;
  for (const SimpleBaseCampData& camp : G::simpleBaseCamps) {
    const auto crowds = [&](const SimpleBaseCampData& other) {
      return other.area == camp.area && std::abs(other.position.x - camp.position.x) < campSpacing;
    };
    if (std::ranges::none_of(apart, crowds)) apart.push_back(camp);
  }
  G::simpleBaseCamps = std::move(apart);
}

void bringBuggyAndCampsIntoTheirAreas() {
  SaveBuggyStatus& buggy = G::saveBuggyStatus;
  bringOntoTheGround(planOf(buggy.area), buggy.buggyPosition, BuggyController::aboveGround);
  keepOnMap(buggy.pinPosition);
  for (SimpleBaseCampData& camp : G::simpleBaseCamps) {
    const AreaPlan& plan = planOf(camp.area);
    bringOntoTheGround(plan, camp.position, SimpleBaseCampController::height);
    keepNearRest(camp.frontPositionX, Parallaxing::frontAtRest.x, plan);
    keepNearRest(camp.backPositionX, Parallaxing::backAtRest.x, plan);
    keepOnMap(camp.pinPosition);
  }
  dropCampsOnCamps();
}

bool standsIn(const AreaPlan& plan, Vec3 place, float lift) {
  return place.x >= plan.left() && place.x <= plan.right() && !isOffTheGround(plan, place, lift);
}

// A file written while a script held him does not say whether he rode: only a ridden buggy has no pin, once
// the first ride has taken away the one that it never had at home.
bool riddenWhenHeld(const SaveBuggyStatus& buggy) {
  const bool parked = buggy.pinPosition.x >= 0 && buggy.pinPosition.y >= 0;
  return !parked && DeviceController::CheckGoalClear(ClearConditionList::RideBuggy) &&
         standsIn(planOf(G::saveGameStatus.area), buggy.buggyPosition, BuggyController::aboveGround);
}

void freeThePlayer() {
  SavePlayerStatus& player = G::savePlayerStatus;
  const PlayerState state = player.playerState;
  const bool rides = state == PlayerState::buggyRide ||
                     (state == PlayerState::eventPlay && riddenWhenHeld(G::saveBuggyStatus));
  settleThePlayer(player, G::saveBuggyStatus, G::saveGameStatus.area, rides);
}

void readPlaces() {
  G::savePlayerStatus = SaveData::GetClass<SavePlayerStatus>(SaveKey::savePlayerStatus);
  G::saveBuggyStatus = SaveData::GetClass<SaveBuggyStatus>(SaveKey::saveBuggyStatus);
  G::saveGameStatus = SaveData::GetClass<SaveGameStatus>(SaveKey::saveGameStatus);
  bringPlayerIntoHisArea();
  freeThePlayer();
  bringViewToHim();
  bringBuggyAndCampsIntoTheirAreas();
}

}  // namespace

void readLiveKeys() {
  readSuit();
  readDrinks();
  readItems();
  readBuggyAndCamps();
  readProgress();
  SettingGoalStatus();
  SettingDeviceTutorialList();
  readPlaces();
}

}  // namespace VYR2
