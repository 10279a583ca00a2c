#pragma once

#include <string>
#include <vector>

#include "vyr1/items/item_table.h"

namespace VYR1 {

// What the goal list counts for a goal.
NAMED_ENUM(GoalCounter, none, kills, products, pads, map);

struct Reward {
  ItemId item = ItemId::Stone;
  int count = 0;

  // "20個", or "20".
  std::string countText() const;
};

// A row of content/vyr1/goals.yaml, in the language of the time when it was read.
struct goaldata {
  int id = 0;
  std::string title;
  // The detail line. What follows a "|" labels the progress.
  std::string hosoku;
  std::vector<Reward> rewards;  // two at most
  GoalCounter counter = GoalCounter::none;
  int target = 0;

  static goaldata fromContent(const Content& row);

  std::string detailWithoutProgress() const { return hosoku.substr(0, hosoku.find('|')); }
  std::string detailWithProgress() const;
  // Whether the bag has the cells and the weight to spare for all of the rewards.
  bool rewardFitsBag() const;
};

}  // namespace VYR1
