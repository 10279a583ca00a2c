/*
 * Taps item controls at random, from a fixed seed, and checks after the taps that nothing was lost
 * or made from nothing. One test wanders through the facility and the flights and compares
 * totals() with a baseline, then compares a relaunched game's table with the one written to a
 * file. The other works in the bag menu and predicts, from the control tapped, how many pieces may
 * go. Both rest on tapAny, which also checks the limits of bag and chest.
 */
#include <array>
#include <set>

#include "common/system_script.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/ui/label.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_questions.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/processing.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

// Each kind's total, with a product counted as the materials that it took.
std::vector<int> totals() {
  // Indexed by place in the saved list, which the recipes address by id, so the list must keep id
  // order.
  std::vector<int> all;
  for (const itemdata& record : SaveData::GetList<itemdata>("KEY_ITEMLIST")) all.push_back(record.have());
  // The exchange empties the product's count as it is converted: two products that took 3 each add
  // 6 to their material and leave 0, so processing alone cannot change the result.
  for (const Recipe& recipe : Recipe::all())
    all[int(recipe.sozaiID)] += recipe.use * std::exchange(all[int(recipe.id)], 0);
  return all;
}

// Kept apart from tapAny because ASSERT macros return without a value, which a function that gives
// a string does not allow. A failure ends only this function; tapAround stops by asking
// HasFailure.
void expectWithinLimits() {
  for (const itemdata& record : itemlist::item)
    ASSERT_TRUE(record.Istock >= 0 && record.Sstock >= 0) << record.name;
  ASSERT_LE(itemlist::bagWeight(), mainstatus::MAXWeight);
  ASSERT_LE(itemlist::bagKinds(), mainstatus::bagCells);
}

class RandomMoves : public testing::TestWithParam<uint64_t> {
 protected:
  // Taps a visible control at random, but none that leads out of the window. Gives its name.
  std::string tapAny(StockedGame& game, const std::set<std::string>& exits) {
    // A copy from before the tap, so the name can still be given when the tap has closed the
    // window.
    std::vector<VisibleControl> controls = game.look().controls;
    std::erase_if(controls, [&](const auto& control) {
      return !isItemControl(*control.object) || exits.contains(control.name);
    });
    // With nothing to tap, time passes instead and the empty name matches no control.
    if (controls.empty()) return game.wait(10), "";
    const VisibleControl& control = controls[random.range(0, int(controls.size()))];
    game.tap(control.tapPoint);
    expectWithinLimits();
    return control.name;
  }

  void tapAround(StockedGame& game, int taps, const std::set<std::string>& exits) {
    for (int i = 0; i < taps && !HasFailure(); ++i) tapAny(game, exits);
  }

  static bool isItemControl(const Object& control) {
    return std::ranges::any_of(std::array{"FacilityCanvas", "FacilityDialogs", "MainCanvas"},
                               [&](const char* name) {
                                 // A canvas that the present scene lacks is skipped.
                                 const Ref<Object> canvas = Scene::find(name);
                                 return canvas && control.isWithin(*canvas);
                               });
  }

  RandomSource random{GetParam()};
};

TEST_P(RandomMoves, LoseAndInventNothing) {
  const std::filesystem::path lastTable = testDataFolder() / "table.json";
  inOwnProcess([&] {
    StockedGame game;
    std::vector<Stock> stocks;
    // Ids 0 to 10 begin with two pieces in the bag, the higher ones with none there; each has at
    // least one in the chest.
    for (int id = 0; id <= int(ItemId::RedDrink); ++id)
      stocks.push_back({ItemId(id), id < 11 ? 2 : 0, random.range(1, 20)});
    stocks.push_back({ItemId::Drone, 1});
    game.stock(stocks);
    const std::vector<int> before = totals();

    for (const auto mode : {characterset::Mode::Processing, characterset::Mode::Warehouse}) {
      game.enterFacility(mode);
      tapAround(game, 400, {"Close", "kyoukaTab", "kakouTab", "soukoTab"});
      EXPECT_EQ(totals(), before);
    }
    // The same stock as at first, so the baseline taken above holds for the flights too.
    game.stock(stocks);
    game.standIn("main_a1", -4);
    game.tapEach({"menubtn", "act1"});
    for (int flight = 0; flight < 4; ++flight) {
      game.tapEach({"Tool2", "tukau"});
      // Both ways out are withheld from the random taps, so that all 80 fall before the stock is
      // sent.
      tapAround(game, 80, {"closebtn", "sendStock"});
      game.tap("sendStock");
      if (game.control("closebtn")) game.tap("closebtn");
      EXPECT_EQ(totals(), before);
      // The weight that the bag keeps must match the one summed afresh from the table.
      EXPECT_EQ(Inventory::weight, itemlist::bagWeight());
    }
    EXPECT_FALSE(Files::writeAtomically(lastTable, toJson(itemlist::item).dump()));
  });

  // Nothing is stocked here: the table has to come from what the taps left in the save.
  StockedGame relaunched;
  relaunched.standIn("main_a1", -4);
  EXPECT_EQ(toJson(itemlist::item).dump(), Files::read(lastTable));
}

// What the bag shows and what the file holds, after any tap.
void expectBagAgreesWithSave() {
  const std::vector<itemdata> saved = SaveData::GetList<itemdata>("KEY_ITEMLIST");
  EXPECT_EQ(toJson(saved).dump(), toJson(itemlist::item).dump());
  EXPECT_EQ(Inventory::weight, itemlist::bagWeight());
  EXPECT_EQ(std::ssize(Inventory::Invent), itemlist::bagKinds());
  for (const itemdata& copy : Inventory::Invent) EXPECT_EQ(copy.Istock, itemlist::of(copy.id).Istock);
}

// Empties what the consumables fill, so that a use shows; or fills it, so that it is refused.
void setNeeds(bool needy) {
  // One point and not zero, since zero would kill the player.
  HP::hp = needy ? 1 : HP::maxHP;
  battery::Battery = needy ? 1 : battery::maxbattery;
  buggy::buggybattery = needy ? 0 : 1;
  SystemScript::koukaFlag_hot = SystemScript::koukaFlag_cold = false;
}

// The tuple holds copies, so an earlier result can be compared after the values have changed.
auto needs() {
  return std::tuple(HP::hp, battery::Battery, buggy::buggybattery, SystemScript::koukaFlag_hot,
                    SystemScript::koukaFlag_cold);
}

TEST_P(RandomMoves, UsingAndDiscardingTakeJustWhatTheyShould) {
  StockedGame game;
  std::vector<Stock> stocks = StockedGame::twelveKindsWithout(ItemId::EnergyStoneL);
  for (Stock& stock : stocks) stock = {stock.id, random.range(1, 5), 3};
  game.stock(stocks);
  game.standIn("main_b5", GetParam() % 2 ? 9 : 13);  // at the buggy, or away from it
  game.tap("menubtn");

  int used = 0, discarded = 0;
  for (int i = 0; i < 800 && !HasFailure(); ++i) {
    // Three turns in four leave something to fill.
    setNeeds(random.range(0, 4) > 0);
    const auto needsBefore = needs();
    const std::vector<itemdata> before = itemlist::item;
    // Read before the tap, because confirming closes the question and its amount with it.
    const auto asking = Scene::find<itemlistpopsuteru>();
    const int toDiscard = asking ? std::stoi(asking->t1->text) : 0;
    const std::string tapped = tapAny(game, {"menubtn", "close", "act1", "act2", "act3"});

    int gone = 0;
    for (const itemdata& was : before) {
      EXPECT_EQ(itemlist::of(was.id).Sstock, was.Sstock);
      // Absolute differences, so that a gain in one kind cannot hide a loss in another.
      gone += std::abs(was.Istock - itemlist::of(was.id).Istock);
    }
    const bool hadEffect = needs() != needsBefore;
    // This button either discards a single piece at once or opens the question, which by itself
    // takes nothing.
    if (tapped == "suteru") {
      EXPECT_EQ(gone, Scene::find<itemlistpopsuteru>() ? 0 : 1);
    } else {
      // With 3 asked for, confirming must take 3; any other tap takes one piece if a need changed,
      // else none.
      EXPECT_EQ(gone, tapped == "steru" ? toDiscard : int(hadEffect)) << tapped;
    }
    (hadEffect ? used : discarded) += gone;
    expectBagAgreesWithSave();
  }
  // Without this, a run whose taps never used or discarded anything would pass.
  EXPECT_TRUE(used > 0 && discarded > 0) << "the run is too short to show anything";
}

INSTANTIATE_TEST_SUITE_P(Episode1, RandomMoves, testing::Values(1, 2, 3));

}  // namespace
}  // namespace VYR1
