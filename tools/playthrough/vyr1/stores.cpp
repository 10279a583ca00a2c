/*
 * Runs the stop at the ship between two outings: refit walks home, collects what the goals have
 * earned, then enters the store scene to process, upgrade and pack, and rests until he is full
 * again. Buttons are found by name and number, so the numbers worked out here must follow the
 * order in which the scene lays out its recipes and cells. The steps pass nothing to each other;
 * they read the game's own item tables as they go.
 */
#include "playthrough/vyr1/stores.h"

#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/processing.h"
#include "vyr1/items/upgrade_track.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

using enum ItemId;

constexpr int meals = 8, packs = 3;

void takeRewards(Pilot& pilot, Surveyor& surveyor) {
  const auto due = [] { return clearedGoals.all().size() > rewardedGoals.all().size(); };
  if (!due() || !surveyor.use(Terminal, {"goalBtn"})) return surveyor.carryOn();
  // With 5 goals cleared and 3 rewarded, this goes round twice.
  while (due()) {
    pilot.push("getbtn");
    pilot.waitSeconds(0.5f);
    pilot.push(pilot.control("sendChestBtn") ? "sendChestBtn" : "sendBagBtn");
  }
  surveyor.carryOn();
}

// Each tab loads the scene afresh.
void openTab(Pilot& pilot, const char* tab, characterset::Mode mode) {
  if (characterset::mode == mode) return;
  pilot.push(tab);
  pilot.waitSeconds(1);
}

void process(Pilot& pilot) {
  const std::vector<Recipe> recipes = Recipe::all();
  for (size_t i = 0; i < recipes.size(); ++i) {
    // Looked up anew for each recipe, as an earlier one may have used up a material they share.
    if (itemlist::of(recipes[i].sozaiID).have() < recipes[i].use) continue;
    openTab(pilot, "kakouTab", characterset::Mode::Processing);
    pilot.push(fmt::format("Recipe{}", i));
    for (const char* button : {"max", "KAKOU", "addChest"}) pilot.push(button);
  }
}

void upgrade(Pilot& pilot) {
  using Kind = UpgradeTrack::Kind;
  const std::pair<Kind, std::vector<const char*>> ways[] = {{Kind::battery, {"pushSoubi", "pushB", "KYOKA"}},
                                                            {Kind::life, {"pushSoubi", "pushL", "KYOKA"}},
                                                            {Kind::knife, {"pushWepon", "weponKyoka"}}};
  for (const auto& [kind, buttons] : ways) {
    const UpgradeTrack track(kind);
    // A track rises by one level at most in a visit, and is asked only after the tracks before it
    // have taken their share.
    if (!track.canUpgrade()) continue;
    openTab(pilot, "kyoukaTab", characterset::Mode::Upgrade);
    for (const char* button : buttons) pilot.push(button);
    pilot.push("closePopup");
    pilot.report(fmt::format("{} level {}", enumName(kind), track.level()));
  }
}

// Gives how many of the `wanted` the chest could not supply.
int pack(Pilot& pilot, ItemId id, int wanted) {
  const itemdata& record = itemlist::of(id);
  // The room left in the bag limits the count too, so what does not fit is also returned as
  // lacking.
  const int count = std::min({wanted, record.Sstock, itemlist::piecesThatFit(record)});
  if (count == 0) return wanted;
  // The cell's number is the count of stocked materials with a lower id: with ids 2, 5 and 9 in
  // the chest, 9 is Chest2.
  const auto cell = std::ranges::count_if(itemlist::item, [&](const itemdata& other) {
    return other.isMaterial() && other.Sstock > 0 && other.id < id;
  });
  pilot.push(fmt::format("Chest{}", cell));
  // Tapping the cell accounts for the first piece, so three pieces need two taps on plus.
  for (int more = 1; more < count; ++more) pilot.push("plus");
  pilot.push("SOUKO");
  return wanted - count;
}

void repack(Pilot& pilot) {
  // Has to be read before ALLC, which unloads the bag.
  const int bodies = itemlist::of(Body).Istock;
  openTab(pilot, "soukoTab", characterset::Mode::Warehouse);
  pilot.push("ALLC");
  pack(pilot, Body, std::min(bodies, 1));
  pack(pilot, SpaceFood, meals);
  int lacking = packs;
  // Smaller packs fill in for larger ones: with one L, no M and five S, and room for them,
  // `lacking` goes from 3 to 2, 2 and 0.
  for (const ItemId kind : {BatteryPackL, BatteryPackM, BatteryPackS}) lacking = pack(pilot, kind, lacking);
}

}  // namespace

void refit(Pilot& pilot, Surveyor& surveyor) {
  const Area* base = findArea(baseScene);
  surveyor.goTo({base, *base->ship});
  // Time for what he has to say on coming back.
  surveyor.idle(2);
  takeRewards(pilot, surveyor);
  pilot.push("Souko");
  pilot.waitFor([] { return Scene::name() == characterset::sceneName; });
  process(pilot);
  upgrade(pilot);
  repack(pilot);
  pilot.push("Close");
  // In the base scene carryOn skips keepAlive, so this wait does not use up the food and packs
  // just taken along.
  do surveyor.idle(1);
  while (HP::hp < HP::maxHP || battery::Battery < battery::maxbattery);
}

}  // namespace VYR1
