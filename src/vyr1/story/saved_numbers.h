#pragma once

#include <vector>

#include "common/save_keys.h"

namespace VYR1 {

// A saved list that holds each number once, in the order of their coming.
struct SavedNumbers {
  KEY key;

  std::vector<int> all() const;
  bool has(int number) const;
  // Saves the store. False if the number was there already.
  bool add(int number) const;
};

constexpr SavedNumbers clearedGoals{KEY::goalclearedlist}, rewardedGoals{KEY::rewardGetList},
    seenTutorials{KEY::tutorialVisible}, recordedSets{KEY::kirokulist}, reachedEndings{KEY::clearEnding};

}  // namespace VYR1
