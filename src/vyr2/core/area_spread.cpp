#include "platform/core/random.h"
#include "vyr2/core/area_plan.h"

namespace VYR2 {
namespace {

constexpr float creatureFromArrival = 8, thingFromArrival = 3.5f;
constexpr float fromMagma = 6 + AreaPlan::magmaWidth / 2;
constexpr float fromStory = 6, fromNeighbour = 3, fromEnd = 6;
constexpr float grain = 0.5f;

// The places of an area that are still free, from left to right.
class Room {
 public:
  Room(const AreaPlan& plan, float fromArrival) {
    for (float x = plan.left() + fromEnd; x <= plan.right() - fromEnd; x += grain) places_.push_back(x);
    for (const ExitPlan& exit : plan.exits) {
      keepClear(plan.arrivalX(exit), fromArrival);
      // and the trail, which is beside the arrival
      if (!isSide(exit.side)) keepClear(plan.xOfCell(exit.cell), fromArrival);
    }
    for (int cell : plan.storyCells) keepClear(plan.xOfCell(cell), fromStory);
    if (plan.magmaCell) keepClear(plan.xOfCell(*plan.magmaCell), fromMagma);
  }

  void keepClear(float x, float distance) {
    std::erase_if(places_, [&](float place) { return std::abs(place - x) < distance; });
  }

  // Notes where each loose thing keeps its x, and makes way for the fixed ones.
  template <class Kind>
  void admit(std::vector<Placement<Kind>>& placements) {
    for (Placement<Kind>& placement : placements) {
      placement.fixed ? keepClear(placement.x, fromNeighbour) : loose_.push_back(&placement.x);
    }
  }

  // Gives each loose thing an equal share of the room, in an order that depends on the seed.
  bool shareOut(std::string_view seed) {
    if (places_.size() < loose_.size()) return false;
    RandomSource random(seed);
    for (int i = static_cast<int>(loose_.size()); i > 1; --i)
      std::swap(loose_[i - 1], loose_[random.range(0, i)]);
    for (size_t i = 0; i < loose_.size(); ++i)
      *loose_[i] = places_[(2 * i + 1) * places_.size() / (2 * loose_.size())];
    return true;
  }

 private:
  std::vector<float> places_;
  std::vector<float*> loose_;
};

}  // namespace

bool spreadContents(AreaPlan& plan) {
  Room forCreatures(plan, creatureFromArrival);
  forCreatures.admit(plan.creatures);
  if (!forCreatures.shareOut(enumName(plan.area))) return false;

  Room forThings(plan, thingFromArrival);
  for (const auto& creature : plan.creatures) forThings.keepClear(creature.x, fromNeighbour);
  forThings.admit(plan.veins);
  forThings.admit(plan.items);
  forThings.admit(plan.pools);
  return forThings.shareOut(enumName(plan.area));
}

}  // namespace VYR2
