/*
 * Pairs ways of changing the world with ways of leaving it and coming back, and checks that the
 * world reads the same on both sides. A case runs in a set order: make() plays the change,
 * World::now() takes a snapshot, reload() leaves and returns, and expectAgain() takes a second
 * snapshot and compares. Snapshots are read from the live statics of GameManager, so both must be
 * taken with the player and the buggy present. The pairs come from cases(), which drops those that
 * cannot be played.
 */
#include "vyr2/actors/arena.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

using G = GameManager;

// What a player finds again after leaving the field and coming back.
struct World {
  // now() fills the first eight members by position, from here to weapon, so a member added or
  // moved among them needs the same change there. The two about camps are filled afterwards.
  AreaList area{};
  float playerX = 0;
  bool rides = false;
  AreaList buggyArea{};
  Vec3 buggyAt;
  Vec2 pin;
  bool pinShown = false;
  WeaponList weapon{};
  // Area and x of the camps in the order of the game's own list. expectAgain() compares them index
  // by index, so the order has to survive a reload too.
  std::vector<std::pair<AreaList, float>> camps;
  int campsCarried = 0;

  static World now() {
    World world{G::area,
                G::targetPlayer->object().x(),
                G::playerIsRiding(),
                BuggyController::area(),
                G::targetBuggy->object().position(),
                G::saveBuggyStatus.pinPosition,
                static_cast<bool>(G::saveBuggyStatus.pin),
                G::weaponMode};
    for (const SimpleBaseCampData& camp : G::simpleBaseCamps)
      world.camps.emplace_back(camp.area, camp.position.x);
    world.campsCarried = ItemManager::GetInventoryCount(ItemList::SmallBaseCamp);
    return world;
  }

  void expectAgain() const {
    const World again = now();
    EXPECT_EQ(again.area, area);
    EXPECT_NEAR(again.playerX, playerX, 0.05f) << "the player's place";
    EXPECT_EQ(again.rides, rides);
    EXPECT_EQ(again.buggyArea, buggyArea);
    EXPECT_NEAR(again.buggyAt.x, buggyAt.x, 0.05f) << "the buggy's place";
    EXPECT_NEAR(again.buggyAt.y, buggyAt.y, 0.05f) << "the buggy's ground";
    EXPECT_EQ(again.pin, pin);
    EXPECT_EQ(again.pinShown, pinShown);
    EXPECT_EQ(again.weapon, weapon);
    // Fatal, because the loop indexes the new list by the old one's size. On a mismatch the
    // function returns here and campsCarried goes unchecked.
    ASSERT_EQ(again.camps.size(), camps.size());
    for (size_t i = 0; i < camps.size(); ++i) {
      EXPECT_EQ(again.camps[i].first, camps[i].first);
      EXPECT_NEAR(again.camps[i].second, camps[i].second, 0.05f);
    }
    EXPECT_EQ(again.campsCarried, campsCarried);
  }
};

// Each way the world changes.
NAMED_ENUM(Change, DrivenAcross, Parked, ResetHere, ResetElsewhere, PushedOutOfMagma,
           ParkedOnAHomeBankThenDied, DiedRiding, DiedOnFoot, DiedWithStonesInHand, CampPlaced, CampCollected,
           StonesInHand, GunInHand);
// Each way of leaving the field and coming back.
NAMED_ENUM(Reload, Ship, GameEndThenContinue, AutoSlot, DataSlot, ContinueAfterDeath);

// The helpers assert fatally, which in GoogleTest leaves just the helper itself: a caller such as
// make() runs on after a failed ride(). The test body therefore asks HasFatalFailure() once make()
// is back.
class AReload : public testing::TestWithParam<std::tuple<Change, Reload>> {
 protected:
  // With the knife in hand: the empty arena leaves him on stones, of which he has none.
  void enter(AreaList area, std::optional<float> x = {}) {
    game.enterEmpty(area, x);
    G::weaponMode = WeaponList::Knife;
  }

  void ride(AreaList area, std::optional<float> x = {}) {
    enter(area, x);
    game.fetchBuggy();
    game.board();
    ASSERT_TRUE(G::playerIsRiding());
  }

  // Takes the life away and waits for the game itself to reach GameOver, so that the game's own
  // handling of a death has run before anything is tapped or read.
  void die() {
    G::life = 0;
    ASSERT_TRUE(game.waitFor([] { return G::gameState == GameState::GameOver; }, 600));
    game.wait(5);
  }

  // Dies, gives the game up through both buttons, and returns once play is in the Main state
  // again, so the snapshot that follows shows a playable world and not the game over.
  void endTheGame() {
    die();
    game.tapWhenShown("GameEndButtonPush");
    game.tapWhenShown("GameEndYesButtonPush");
    ASSERT_TRUE(game.waitFor([] { return G::gameState == GameState::Main; }, 600));
    game.waitSeconds(1);
  }

  void resetBuggy() {
    game.tap("MenuButtonTap");
    game.tap("StatusTab");
    game.tap("BuggyResetButton");
    game.tap("YesButtonPush");
    game.tap("MenuButtonTap");
  }

  // Some changes build on others by recursion: ResetElsewhere makes Parked, which makes
  // DrivenAcross. The buggy then stands in NormalArea2 while the player resets it from
  // NormalArea1.
  void make(Change change) {
    switch (change) {
      case Change::DrivenAcross:
        ride(AreaList::NormalArea1);
        ASSERT_TRUE(game.goTo(AreaList::NormalArea2));
        return game.clearCreatures();
      case Change::Parked:
        make(Change::DrivenAcross);
        return game.getOff();
      case Change::ResetHere:
        ride(AreaList::DesertArea1);
        game.getOff();
        // Six units away from where he got off, so the player's place and the buggy's differ when
        // the reset comes.
        ASSERT_TRUE(game.walkTo(Arena::playerX() + 6));
        return resetBuggy();
      case Change::ResetElsewhere:
        make(Change::Parked);
        ASSERT_TRUE(game.goTo(AreaList::NormalArea1));
        game.clearCreatures();
        return resetBuggy();
      case Change::PushedOutOfMagma:
        enter(AreaList::VolcanoArea4);
        // He does not board: the position check is called directly on the fetched buggy, and the
        // place it ends up in is what the reload has to keep.
        game.fetchBuggy();
        return Arena::buggy().CheckPosition();
      case Change::ParkedOnAHomeBankThenDied: {
        // The plan of this area must have a magma cell, as it is dereferenced unchecked. The ride
        // starts eight units to the right of that cell.
        const AreaPlan& area = planOf(AreaList::VolcanoArea3);
        ride(area.area, area.xOfCell(*area.magmaCell) + 8);
        game.getOff();
        return endTheGame();
      }
      case Change::DiedRiding:
        ride(AreaList::NormalArea1);
        return endTheGame();
      case Change::DiedOnFoot:
        enter(AreaList::NormalArea1);
        return endTheGame();
      case Change::CampPlaced:
        enter(AreaList::NormalArea1);
        addCampAtPlayer();
        // Walking four units on keeps the camp's x and the player's x apart, so one restored in
        // place of the other would fail the comparison.
        ASSERT_TRUE(game.walkTo(Arena::playerX() + 4));
        return;
      case Change::CampCollected:
        enter(AreaList::NormalArea1);
        game.fetchBuggy();
        addCampAtPlayer();
        return game.tapWhenShown("RemoveSimpleBaseCamp");
      case Change::StonesInHand:
        enter(AreaList::NormalArea1);
        // enter() has put the knife in his hand, so the stones must be his before select() can be
        // seen to change the weapon.
        ItemManager::AddToolItem(ItemList::Stone, 4);
        game.select(WeaponList::Stone);
        ASSERT_EQ(G::weaponMode, WeaponList::Stone);
        return;
      case Change::DiedWithStonesInHand:
        make(Change::StonesInHand);
        return endTheGame();
      case Change::GunInHand:
        enter(AreaList::NormalArea1);
        G::weaponMode = WeaponList::Gun;
        return;
    }
  }

  // Leaves the field one way and ends back in it. The title routes name the slot they continue
  // from, so it must hold the state that the snapshot saw.
  void reload(Reload way) {
    switch (way) {
      case Reload::Ship:
        // The state is set before the save, so the auto slot is written as from inside the ship,
        // and the way back out leads to the field scene.
        G::gameState = GameState::SpaceShip;
        SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
        game.loadScene("SpaceShipScene");
        game.tapWhenShown("BackButtonPush");
        game.until("Main_VYR2");
        break;
      case Reload::GameEndThenContinue:
        // No SaveGame() is called here: what SelectAuto loads must have been saved by the game
        // itself.
        game.tap("MenuButtonTap");
        game.tap("SettingsTab");
        game.tap("GameEndButtonPush");
        game.tap("YesButtonPush");
        game.until("title");
        game.continueFrom("SelectAuto");
        break;
      case Reload::AutoSlot:
        SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
        game.continueFrom("SelectAuto");
        break;
      case Reload::DataSlot:
        game.tap("MenuButtonTap");
        game.tap("SettingsTab");
        game.tap("OpenSaveWindow");
        game.tap("SelectData1");
        game.tap("YesButtonPush");
        game.continueFrom("SelectData1");
        break;
      case Reload::ContinueAfterDeath:
        // These buttons belong to the game over, so the test calls die() before it takes this way.
        game.tapWhenShown("ContinueButtonPush");
        game.tapWhenShown("ContinueYesButtonPush");
        break;
    }
    game.waitSeconds(1);
  }

  Arena game;
};

// The world after a reload is the world before it: the player's place and seat, the buggy's place and pin,
// the weapon in hand and the camps.
TEST_P(AReload, GivesBackTheWorldThePlayerLeft) {
  const auto [change, way] = GetParam();
  make(change);
  if (HasFatalFailure()) return;
  game.wait(10);
  // The death comes before the snapshot, so the world to find again is the one he died in, not the
  // one a moment earlier.
  if (way == Reload::ContinueAfterDeath) die();
  const World before = World::now();
  reload(way);
  before.expectAgain();
}

// Joins the two names, so Parked with Ship runs as ParkedShip. GoogleTest needs these names unique
// and made of letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<std::tuple<Change, Reload>>& info) {
  return std::string(enumName(std::get<Change>(info.param))) +
         std::string(enumName(std::get<Reload>(info.param)));
}

// A death that ended the game leaves him at the ship, where no second death comes.
std::vector<std::tuple<Change, Reload>> cases() {
  // Thirteen changes by five reloads make 65 pairs. The four changes that end in endTheGame() each
  // lose ContinueAfterDeath, which leaves 61.
  std::vector<std::tuple<Change, Reload>> all;
  for (const Change change : enumValues<Change>()) {
    // The prefix finds three of the four changes. The one parked on a home bank begins with
    // another word and is named apart, as would be a new change that ends the game under another
    // kind of name.
    const bool atTheShip =
        enumName(change).starts_with("Died") || change == Change::ParkedOnAHomeBankThenDied;
    for (const Reload way : enumValues<Reload>()) {
      if (!atTheShip || way != Reload::ContinueAfterDeath) all.emplace_back(change, way);
    }
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(World, AReload, testing::ValuesIn(cases()), nameOf);

}  // namespace
}  // namespace VYR2
