/*
 * Turns the rows of goals.yaml into goaldata records, and works out from them the progress text
 * and whether a reward fits the bag. Progress is not kept in the record: it is looked up in the
 * save, or in the main status, whenever the text is built.
 */
#include "vyr1/story/goal_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/save_data.h"
#include "common/save_keys.h"
#include "platform/io/content.h"
#include "platform/io/text.h"
#include "vyr1/items/main_status.h"

namespace VYR1 {
namespace {

// Kills are a saved number, while products and pads are the lengths of saved lists: 3 entries with
// a target of 10 give "3/10". The map shows a percentage and ignores the target. A goal without a
// counter gives an empty string.
std::string progressOf(const goaldata& goal) {
  const auto outOf = [&](auto count) { return fmt::format("{}/{}", count, goal.target); };
  const auto entries = [](GOALKEY key) { return SaveData::GetList<int>(GoalKeyHelper::getKey(key)).size(); };
  switch (goal.counter) {
    case GoalCounter::kills:
      return outOf(SaveData::GetInt(GoalKeyHelper::getKey(GOALKEY::killEnemyNum)));
    case GoalCounter::products:
      return outOf(entries(GOALKEY::createItemNum));
    case GoalCounter::pads:
      return outOf(entries(GOALKEY::releaseWarpPointTag));
    case GoalCounter::map:
      return fmt::format("{}%", mainstatus::mapcomp);
    case GoalCounter::none:
      break;
  }
  return {};
}

}  // namespace

std::string Reward::countText() const { return std::to_string(count) + tr("個", ""); }

goaldata goaldata::fromContent(const Content& row) {
  row.allowKeys({"id", "title", "detail", "rewards", "counter", "target"});
  goaldata goal{row["id"].as<int>(),
                row["title"].as<Text>().get(),
                row.get("detail", Text{}).get(),
                {},
                row.get("counter", GoalCounter::none),
                row.get("target", 0)};
  for (const auto& [name, count] : row.entries("rewards")) {
    goal.rewards.push_back({count.key().as<ItemId>(), count.as<int>()});
  }
  if (goal.rewards.size() > 2) row.fail("a goal pays two kinds of item at most");
  return goal;
}

// The parts are joined by two spaces, and the progress follows with nothing between: "Hunt|Kills:
// " becomes "Hunt  Kills: 3/10". A label must bring its own space at the end.
std::string goaldata::detailWithProgress() const {
  return fmt::format("{}{}", fmt::join(splitText(hosoku, '|'), "  "), progressOf(*this));
}

bool goaldata::rewardFitsBag() const {
  int weight = itemlist::bagWeight();
  for (const Reward& reward : rewards) weight += itemlist::of(reward.item).weight * reward.count;
  // Kinds already held need no new cell. If even one is not held, every reward counts as a new
  // cell: with room for 10 kinds, two rewards fit beside 8 kinds but not beside 9. Without rewards
  // all_of is true, and only the weight counts.
  const bool allHeld = std::ranges::all_of(rewards, itemlist::held, &Reward::item);
  const bool cellsFree = itemlist::bagKinds() + std::ssize(rewards) <= mainstatus::MAXInventory;
  return (allHeld || cellsFree) && weight <= mainstatus::MAXWeight;
}

}  // namespace VYR1
