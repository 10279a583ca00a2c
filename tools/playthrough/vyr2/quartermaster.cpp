/*
 * Works the ship's screens to turn what he has gathered into supplies, upgrades and repairs. refit
 * is the whole round: it empties the bag, crafts, upgrades, repairs, packs and rests him. The
 * steps draw on one stock, so the earlier ones have first call on it, while lacking keeps repairs
 * from eating into the planned upgrades. Screens are reached through open, which first takes him
 * home if he is outside.
 */
#include "playthrough/vyr2/quartermaster.h"

#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/items/repair_controller.h"
#include "vyr2/items/upgrade.h"

namespace VYR2 {
namespace {

using G = GameManager;
using Mode = UpgradeController::Mode;
using enum ItemList;

struct PlannedUpgrade {
  Mode mode;
  const char* tab;
  int level;
};

// The order matters: each is raised as far as the materials allow before the next, so the buggy
// has first claim on what is scarce.
constexpr std::array plannedUpgrades{
    PlannedUpgrade{Mode::Buggy, "BuggyButtonPush", 2}, PlannedUpgrade{Mode::Knife, "KnifeButtonPush", 3},
    PlannedUpgrade{Mode::Battery, "BatteryButtonPush", 3}, PlannedUpgrade{Mode::Life, "LifeButtonPush", 3}};

bool aboard() { return Scene::name() == "SpaceShipScene"; }
bool due(const PlannedUpgrade& plan) {
  return Upgrade::of(plan.mode).level() < plan.level && Upgrade::of(plan.mode).affordable();
}

int upgradesWillTake(ItemList kind) {
  int count = 0;
  for (const PlannedUpgrade& plan : plannedUpgrades) {
    const Upgrade& upgrade = Upgrade::of(plan.mode);
    for (int level = upgrade.level(); level < plan.level; ++level) {
      // costs[level - 1] is the price of leaving that level: from 1 to a goal of 3, costs[0] and
      // costs[1] are added.
      for (const auto& cost : upgrade.costs[level - 1]) count += cost.itemList == kind ? cost.count : 0;
    }
  }
  return count;
}

std::string facilityName(SpaceShipMode facility) {
  return facility == SpaceShipMode::Storage       ? "Chest"
         : facility == SpaceShipMode::SelectBuddy ? "Buddy"
                                                  : std::string(enumName(facility));
}

}  // namespace

// With 4 due to upgrades, 10 to the repair and 9 owned this gives 5; a surplus gives a negative
// number. A need not yet read from the repair screen counts as nothing.
int Quartermaster::lacking(ItemList kind) const {
  const auto need = repairNeeds_.find(kind);
  return upgradesWillTake(kind) + (need == repairNeeds_.end() ? 0 : need->second) - owned(kind);
}

// The buggy is parked at the ship's edge, where it recharges.
void Quartermaster::comeHome() {
  explorer_.goTo(AreaList::BaseCamp);
  if (G::playerIsRiding()) explorer_.walkTo(-4);
  explorer_.dismount();
  explorer_.walkTo(1);
  do explorer_.idle(1);
  while (G::life < G::fullLife() || G::battery < G::fullBattery());
}

void Quartermaster::open(SpaceShipMode facility) {
  // A goal's banner may slide over the button just as it is tapped.
  for (int tries = 0; !aboard() || G::spaceShipMode != facility; ++tries) {
    if (tries > 5) pilot_.giveUp("the " + facilityName(facility) + " does not open");
    if (!aboard()) comeHome();
    pilot_.push((aboard() ? "Switch" : "Ship") + facilityName(facility));
    pilot_.waitSeconds(1);
  }
}

void Quartermaster::leave() {
  // A repair may already have sent him outside, so the button is pressed only aboard.
  if (aboard()) pilot_.push("BackButtonPush");
  pilot_.waitFor([] { return !aboard(); }, 60);
  explorer_.idle(1);
}

void Quartermaster::craft(ItemList product, int wanted) {
  const auto recipe = std::ranges::find(allRecipes(), product,
                                        [](const RecipeDataBase& r) { return r.itemDataBase->itemList; });
  // Wanting 6 with 2 owned leaves 4 to make; 7 of a material needed 2 at a time cut that to 3.
  int count = wanted - owned(product);
  for (const NeedItemDataBase& need : recipe->needItemList)
    count = std::min(count, owned(need.itemDataBase->itemList) / need.needCount);
  if (count <= 0) return;
  open(SpaceShipMode::Processing);
  // The amount starts at one, so making 3 takes two presses of PlusButton.
  pilot_.push("Recipe" + std::to_string(recipe - allRecipes().begin()));
  while (--count > 0) pilot_.push("PlusButton");
  pilot_.push("CreateButton");
  pilot_.push("AddChestButton");
}

void Quartermaster::upgrade() {
  for (const PlannedUpgrade& plan : plannedUpgrades) {
    while (due(plan)) {
      open(SpaceShipMode::Upgrade);
      for (const char* button : {plan.tab, "UpgradeButtonPush", "ClosePopup"}) pilot_.push(button);
      pilot_.report(fmt::format("{} level {}", enumName(plan.mode), Upgrade::of(plan.mode).level()));
    }
  }
}

// A material is handed over once the upgrades have had their share and there is enough to finish its row.
void Quartermaster::repair() {
  for (int row = 0; row < RepairController::kindCount && flagOn(EventFlagList::SHOULD_REPAIR_SPACESHIP);
       ++row) {
    const ItemList kind = RepairController::itemOf(static_cast<RepairController::Kind>(row));
    if (!repairNeeds_.contains(kind)) {
      open(SpaceShipMode::Repair);
      // Read from the screen once and remembered. It becomes 0 when the material is handed over,
      // so that lacking stops asking for it.
      repairNeeds_[kind] = Scene::find<RepairController>()->repairDatas[row].needCount;
    }
    // With a need of 10 and 4 kept for upgrades, 14 owned will do and 13 will not.
    if (repairNeeds_[kind] == 0 || lacking(kind) > 0) continue;
    open(SpaceShipMode::Repair);
    for (const std::string& button :
         {"Select" + std::string(enumName(kind)), std::string("MaxButton"), std::string("SetButton")}) {
      pilot_.push(button);
    }
    repairNeeds_[kind] = 0;
    pilot_.report(fmt::format("the ship is {} % repaired", RepairController::GetRepairPercent()));
    // News of Anik's waking, or of the finished ship, sends him outside.
    pilot_.waitSeconds(1);
    if (!pilot_.pushIfShown("AlertClose") && RepairController::GetRepairPercent() < 100) continue;
    pilot_.waitFor([] { return !aboard(); });
    explorer_.idle(1);
  }
}

void Quartermaster::pack(ItemList kind, int count) {
  count = std::min(count, ItemManager::GetStockCount(kind));
  // With nothing in stock there would be no row in the chest list to press.
  if (count <= 0) return;
  open(SpaceShipMode::Storage);
  const std::vector<ItemData> chest = ItemManager::GetChestItemDatas(true);
  pilot_.push("Chest" + std::to_string(std::ranges::find(chest, kind, &ItemData::itemList) - chest.begin()));
  while (--count > 0) pilot_.push("PlusButtonPush");
  pilot_.push("AddButtonPush");
}

void Quartermaster::refit(ItemList drink) {
  constexpr int meals = 5, drinks = 2;
  open(SpaceShipMode::Storage);
  // Everything goes into the chest first, so that the bag is filled only by the packing below.
  pilot_.push("MoveAllBagItemButtonPush");
  if (drink != None) craft(drink, drinks);
  craft(SpaceFood, meals);
  for (const ItemList kind : {BatteryPackS, BatteryPackM, BatteryPackL}) craft(kind, 6);
  upgrade();
  repair();

  pack(SpaceFood, meals);
  if (drink != None) pack(drink, drinks);
  const auto packs = {std::pair{BatteryPackS, 6}, {BatteryPackM, 3}, {BatteryPackL, 2}};
  // Takes the one kind that restores most within its limit. If S restored 10 and M 25, six S would
  // give 60 and three M 75, so M would be packed.
  const auto [kind, count] = *std::ranges::max_element(packs, {}, [](const auto& option) {
    return std::min(owned(option.first), option.second) * ItemManager::GetItemDataBase(option.first).restores;
  });
  pack(kind, count);
  leave();
  comeHome();
}

void Quartermaster::setBuddy(Buddy buddy) {
  if (G::followBuddy == buddy) return;
  open(SpaceShipMode::SelectBuddy);
  // Dismissing works by selecting the one who follows now.
  pilot_.push(std::string(enumName(buddy == Buddy::None ? G::followBuddy : buddy)) + "Select");
  pilot_.push("YesButtonPush");
  leave();
}

}  // namespace VYR2
