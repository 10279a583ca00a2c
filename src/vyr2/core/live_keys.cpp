#include "vyr2/core/live_keys.h"

#include "common/map_texture.h"
#include "common/save_data.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

// Beyond any real game, and far from overflowing.
constexpr int largestCount = 999'999;
constexpr double longestPlayTime = 1e9;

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

void readBuggyAndCamps() {
  G::buggyLevel = readLevel(SaveKey::buggyLevel, 1, Default::maxBuggyLevel);
  G::buggyBattery = readCharge(SaveKey::initBuggyBattery, Default::maxBuggyBattery);
  G::simpleBaseCamps = SaveData::GetList<SimpleBaseCampData>(SaveKey::setSimpleBaseCampList);
  G::haveSimpleBaseCampBattery =
      readCharge(SaveKey::haveSimpleBaseCampBattery, Default::maxSimpleBaseCampBattery);
  G::haveSimpleBaseCampSendAcceptTime =
      std::max(0.f, SaveData::GetFloat(SaveKey::haveSimpleBaseCampSendAcceptTime));
}

void readProgress() {
  const double playTime = parseDouble(SaveData::GetString(SaveKey::playTime)).value_or(0);
  G::playTime = std::clamp(playTime, 0.0, longestPlayTime);
  G::continueCount =
      readCount(SaveKey::continueCount, Default::maxContinueCount_VYR2, Default::maxContinueCount_VYR2);
  G::deadCount = readCount(SaveKey::deadCount);
  G::repairSpaceShipFlag = SaveData::GetBool(SaveKey::repairSpaceShipFlag);
  G::mapPins = SaveData::GetList<MapPinData>(SaveKey::mapPinData);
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

// A damaged save may put him where no ground, exit or camera is.
void bringPlayerIntoHisArea() {
  const AreaPlan& plan = planOf(G::saveGameStatus.area);
  Vec3& place = G::savePlayerStatus.playerPosition;
  const Vec2 nearest = plan.standing(std::clamp(place.x, plan.left(), plan.right()));
  if ((place.xy() - nearest).length() < AreaPlan::cellWidth) return;
  place = plan.standing(plan.arrivalX(plan.exits.front()));
  G::saveGameStatus.cameraPosition.x = place.x;
  G::saveGameStatus.cameraPosition.y = plan.origin.y;
}

void keepOnMap(Vec2& cell) {
  cell = {std::clamp<float>(cell.x, -1, MapTexture::side), std::clamp<float>(cell.y, -1, MapTexture::side)};
}

void readPlaces() {
  G::savePlayerStatus = SaveData::GetClass<SavePlayerStatus>(SaveKey::savePlayerStatus);
  G::saveBuggyStatus = SaveData::GetClass<SaveBuggyStatus>(SaveKey::saveBuggyStatus);
  G::saveGameStatus = SaveData::GetClass<SaveGameStatus>(SaveKey::saveGameStatus);
  bringPlayerIntoHisArea();
  keepOnMap(G::saveBuggyStatus.pinPosition);
  for (SimpleBaseCampData& camp : G::simpleBaseCamps) keepOnMap(camp.pinPosition);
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
