#include <set>

#include "platform/core/random.h"
#include "platform/io/files.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/processing.h"
#include "vyr1/items/stocked_game.h"

namespace VYR1 {
namespace {

// Each kind's total, with a product counted as the materials that it took.
std::vector<int> totals() {
  std::vector<int> all;
  for (const itemdata& record : SaveData::GetList<itemdata>("KEY_ITEMLIST")) all.push_back(record.have());
  for (const Recipe& recipe : Recipe::all())
    all[int(recipe.sozaiID)] += recipe.use * std::exchange(all[int(recipe.id)], 0);
  return all;
}

void expectWithinLimits() {
  for (const itemdata& record : itemlist::item)
    ASSERT_TRUE(record.Istock >= 0 && record.Sstock >= 0) << record.name;
  ASSERT_LE(itemlist::bagWeight(), mainstatus::MAXWeight);
  ASSERT_LE(itemlist::bagKinds(), mainstatus::bagCells);
}

class RandomMoves : public testing::TestWithParam<uint64_t> {
 protected:
  // Taps visible controls at random, all but those that lead out of the window.
  void tapAround(StockedGame& game, int taps, const std::set<std::string>& exits) {
    for (int i = 0; i < taps && !HasFailure(); ++i) {
      std::vector<VisibleControl> controls = game.look().controls;
      std::erase_if(controls, [&](const auto& control) {
        return !isItemControl(*control.object) || exits.contains(control.name);
      });
      if (controls.empty()) {
        game.wait(10);
        continue;
      }
      game.tap(controls[random.range(0, int(controls.size()))].tapPoint);
      expectWithinLimits();
    }
  }

  static bool isItemControl(const Object& control) {
    return control.isWithin(
        *Scene::find(Scene::name() == characterset::sceneName ? "FacilityCanvas" : "MainCanvas"));
  }

  RandomSource random{GetParam()};
};

TEST_P(RandomMoves, LoseAndInventNothing) {
  const std::filesystem::path lastTable = testDataFolder() / "table.json";
  inOwnProcess([&] {
    StockedGame game;
    std::vector<Stock> stocks;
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
    game.stock(stocks);
    game.standIn("main_a1", -4);
    game.tapEach({"menubtn", "act1"});
    for (int flight = 0; flight < 4; ++flight) {
      game.tapEach({"Tool2", "tukau"});
      tapAround(game, 80, {"closebtn", "sendStock"});
      game.tap("sendStock");
      if (game.control("closebtn")) game.tap("closebtn");
      EXPECT_EQ(totals(), before);
      EXPECT_EQ(Inventory::weight, itemlist::bagWeight());
    }
    EXPECT_FALSE(Files::writeAtomically(lastTable, toJson(itemlist::item).dump()));
  });

  StockedGame relaunched;
  relaunched.standIn("main_a1", -4);
  EXPECT_EQ(toJson(itemlist::item).dump(), Files::read(lastTable));
}

INSTANTIATE_TEST_SUITE_P(Episode1, RandomMoves, testing::Values(1, 2, 3));

}  // namespace
}  // namespace VYR1
