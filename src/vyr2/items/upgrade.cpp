/*
 * Ties each upgrade read from the content file to its level in GameManager and the key it is saved
 * under. Prices and goals are both looked up by the current level, so raising it changes what the
 * other methods return. A goal is therefore reported after the purchase, not before.
 */
#include "vyr2/items/upgrade.h"

#include "common/save_data.h"
#include "platform/io/content.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

using Mode = UpgradeController::Mode;

// The value is a reference, so raising it changes the GameManager field itself. `first` is the
// stored number that the player sees as level 1.
struct StoredLevel {
  int& value;
  const char* key;
  int first = 1;
};

StoredLevel storedLevel(Mode mode) {
  switch (mode) {
    case Mode::Life:
      return {GameManager::lifeLevel, SaveKey::lifeLevel, Default::firstVitalLevel};
    case Mode::Battery:
      return {GameManager::batteryLevel, SaveKey::batteryLevel, Default::firstVitalLevel};
    case Mode::Knife:
      return {GameManager::knifeLevel, SaveKey::knifeLevel};
    default:
      return {GameManager::buggyLevel, SaveKey::buggyLevel};
  }
}

Upgrade readUpgrade(Mode mode) {
  const Content entry = Content::load("content/vyr2/upgrades.yaml")[enumName(mode)];
  entry.allowKeys({"name", "description", "maxDescription", "explanation", "costs", "goals"});
  Upgrade upgrade{.mode = mode,
                  .name = entry["name"].as<Text>(),
                  .description = entry["description"].as<Text>(),
                  .maxDescription = entry["maxDescription"].as<Text>(),
                  .explanation = entry["explanation"].as<Text>()};
  for (const Content& step : entry.items("costs")) {
    Upgrade::Cost& cost = upgrade.costs.emplace_back();
    for (const auto& [name, count] : step.entries())
      cost.push_back({count.key().as<ItemList>(), count.as<int>()});
  }
  for (const auto& [level, goal] : entry.entries("goals")) {
    upgrade.goals.emplace_back(goal.key().as<int>(), goal.as<ClearConditionList>());
  }
  return upgrade;
}

void refill(Mode mode) {
  if (mode == Mode::Life) {
    GameManager::life = GameManager::fullLife();
    SaveData::SetFloat(SaveKey::initLife, GameManager::life);
  } else if (mode == Mode::Battery) {
    GameManager::battery = GameManager::fullBattery();
    SaveData::SetFloat(SaveKey::initBattery, GameManager::battery);
  }
}

}  // namespace

const Upgrade& Upgrade::of(Mode mode) {
  // Read on the first call and kept from then on. The order must follow Mode, whose number is the
  // index.
  static const Upgrade all[] = {readUpgrade(Mode::Life), readUpgrade(Mode::Battery), readUpgrade(Mode::Knife),
                                readUpgrade(Mode::Buggy)};
  return all[static_cast<int>(mode)];
}

int Upgrade::level() const {
  const StoredLevel stored = storedLevel(mode);
  // With `first` at 3, a stored 5 gives 5 - 3 + 1 = level 3. The clamp keeps a stored value
  // outside the steps from indexing past the costs.
  return std::clamp(stored.value - stored.first + 1, 1, maxLevel());
}

std::string Upgrade::levelName(int shown) const {
  return shown >= maxLevel() ? "MAX" : std::to_string(shown);
}

bool Upgrade::affordable() const {
  // The maximum is tested first because it has no next cost: four costs make level 5 the last, and
  // nextCost() would read index 4.
  return !atMax() && std::ranges::all_of(nextCost(), [](const ItemManager::UseItemList& cost) {
    return ItemManager::GetItemHaveCount(cost.itemList) >= cost.count;
  });
}

void Upgrade::buy() const {
  // Taken before the level rises; afterwards nextCost() would give the price of the following
  // step.
  const Cost& cost = nextCost();
  const StoredLevel stored = storedLevel(mode);
  SaveData::SetInt(stored.key, ++stored.value);
  refill(mode);
  ItemManager::UseItem(cost);
}

void Upgrade::reportGoal() const {
  const auto reached =
      std::find_if(goals.rbegin(), goals.rend(), [&](auto goal) { return goal.first <= level(); });
  if (reached != goals.rend()) DeviceController::GoalClear(reached->second, true);
}

}  // namespace VYR2
