#pragma once

#include "common/language.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/upgrade_controller.h"
#include "vyr2/story/clear_condition_list.h"

namespace VYR2 {

// One of the four things that can be upgraded, from content/vyr2/upgrades.yaml. Levels are counted as the
// player sees them, from 1.
struct Upgrade {
  using Cost = std::vector<ItemManager::UseItemList>;

  static const Upgrade& of(UpgradeController::Mode mode);

  UpgradeController::Mode mode;
  Text name, description, maxDescription, explanation;
  std::vector<Cost> costs;                                // of each step
  std::vector<std::pair<int, ClearConditionList>> goals;  // by rising level

  int level() const;
  int maxLevel() const { return static_cast<int>(costs.size()) + 1; }
  bool atMax() const { return level() >= maxLevel(); }
  // The number, or "MAX".
  std::string levelName(int shown) const;
  const Cost& nextCost() const { return costs[level() - 1]; }
  bool affordable() const;

  // Pays, raises the level and saves.
  void buy() const;
  void reportGoal() const;
};

}  // namespace VYR2
