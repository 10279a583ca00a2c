#pragma once

#include <map>

#include "common/language.h"
#include "vyr1/items/item_table.h"

namespace VYR1 {

// One thing that can be upgraded: its levels, as the player sees them, from 1, and what each step costs.
class UpgradeTrack {
 public:
  NESTED_NAMED_ENUM(Kind, battery, life, knife);

  explicit UpgradeTrack(Kind kind);

  Kind kind;
  Text name, about, done;

  int level() const;
  // Sets the level, in the status numbers and in the store; the caller saves.
  void setLevel(int level) const;
  int highestLevel() const;
  bool maxed() const { return level() >= highestLevel(); }
  // Of the next step; 0 for a material that it does not take, and at the highest level.
  int cost(ItemId material) const;
  bool canUpgrade() const;
  // Takes the materials, raises the level and saves.
  void upgrade() const;
  // The goal that the present level fulfils, if any.
  std::optional<int> goal() const;

 private:
  std::map<ItemId, std::vector<int>> costs_;
  std::map<int, int> goals_;
};

}  // namespace VYR1
