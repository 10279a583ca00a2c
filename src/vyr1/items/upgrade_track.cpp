/*
 * Reads the texts, step costs and goals of one upgrade from the content file and maps its level,
 * counted from 1, to the number that is saved. `homeOf` ties each kind to its save key, its status
 * number and its range, and the level methods go through it. The level is read from the save data
 * on each call, so cost, limit and goal follow a change at once.
 */
#include "vyr1/items/upgrade_track.h"

#include <algorithm>

#include "common/save_data.h"
#include "common/save_keys.h"
#include "platform/io/content.h"
#include "vyr1/items/main_status.h"

namespace VYR1 {
namespace {

struct LevelHome {
  KEY key;
  // A reference, so that `setLevel` writes straight into the number in `mainstatus`.
  int& status;
  int lowest, highest;
};

LevelHome homeOf(UpgradeTrack::Kind kind) {
  constexpr int lowest = mainstatus::lowestLevel, highest = mainstatus::highestLevel;
  switch (kind) {
    case UpgradeTrack::Kind::battery:
      return {KEY::batteryLevel, mainstatus::MAXbattery, lowest, highest};
    case UpgradeTrack::Kind::life:
      return {KEY::hpLevel, mainstatus::MAXHP, lowest, highest};
    case UpgradeTrack::Kind::knife:
      break;
  }
  return {KEY::initKnifeLevel, mainstatus::MAXKnife, 1, mainstatus::highestKnifeLevel};
}

}  // namespace

UpgradeTrack::UpgradeTrack(Kind kind) : kind(kind) {
  const Content row = Content::load("content/vyr1/facilities.yaml")["upgrades"][enumName(kind)];
  row.allowKeys({"name", "about", "done", "costs", "goals"});
  name = row["name"].as<Text>();
  about = row["about"].as<Text>();
  done = row["done"].as<Text>();
  for (const auto& [material, steps] : row["costs"].entries()) {
    // Going from level 1 to the highest takes one step fewer than there are levels. `cost` relies
    // on this length when it indexes the list.
    if (std::ssize(steps.items()) != highestLevel() - 1) steps.fail("needs one cost for each step");
    costs_[steps.key().as<ItemId>()] = steps.as<std::vector<int>>();
  }
  for (const auto& [level, goal] : row["goals"].entries()) goals_[goal.key().as<int>()] = goal.as<int>();
}

int UpgradeTrack::level() const {
  const LevelHome home = homeOf(kind);
  // A saved number below the lowest counts as level 1. If the lowest were 5, a saved 7 would be
  // level 3, and `setLevel(3)` would write 7 again.
  return std::max(SaveData::GetInt(KeyHelper::getKey(home.key)), home.lowest) - home.lowest + 1;
}

void UpgradeTrack::setLevel(int level) const {
  const LevelHome home = homeOf(kind);
  home.status = level + home.lowest - 1;
  SaveData::SetInt(KeyHelper::getKey(home.key), home.status);
}

int UpgradeTrack::highestLevel() const { return homeOf(kind).highest - homeOf(kind).lowest + 1; }

int UpgradeTrack::cost(ItemId material) const {
  // The step from level 1 is entry 0. The check for the highest level comes first, since there is
  // no entry for it.
  return maxed() || !costs_.contains(material) ? 0 : costs_.at(material)[level() - 1];
}

bool UpgradeTrack::canUpgrade() const {
  const auto enough = [&](const auto& row) { return itemlist::of(row.first).have() >= cost(row.first); };
  return !maxed() && std::ranges::all_of(costs_, enough);
}

// Does not check `canUpgrade`; the caller has to. The materials must go before the level rises,
// because `cost` depends on the present level and would otherwise charge for the next step.
void UpgradeTrack::upgrade() const {
  for (const auto& [material, steps] : costs_) itemlist::of(material).spend(cost(material));
  setLevel(level() + 1);
  itemlist::save();
}

std::optional<int> UpgradeTrack::goal() const {
  if (!goals_.contains(level())) return std::nullopt;
  return goals_.at(level());
}

}  // namespace VYR1
