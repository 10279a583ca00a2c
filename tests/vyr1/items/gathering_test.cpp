
/*
 * Checks how finds reach the bag: picked up by standing still, dug from a vein with a held button,
 * or handed straight to itemlog. There a find takes a free slot, shows its line and is counted in
 * the bag; with no slot free it waits. A find refused for weight or kinds stays in the field or
 * drops there. Tests place the player with standIn or rideIn and wait in frames, about 60 to the
 * second, so limits such as 65 or 70 allow one second and a little more.
 */
#include "common/system_script.h"
#include "platform/io/preferences.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "support/overlaps.h"
#include "vyr1/items/get_all_children.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/items/vein.h"
#include "vyr1/items/weapon_button.h"

namespace VYR1 {
namespace {

// In "main_a1" a star leaf grows at x 17 and a vein stands at x 12.
constexpr float leafX = 17, veinX = 12;
constexpr const char* leafName = "item_a1_lf3";
constexpr const char* dig = "pickelBtnDown";

// Counts only the bag, and adds up three kinds because the roll decides which one a dig gives.
int dugPieces() {
  return itemlist::of(ItemId::Ore).Istock + itemlist::of(ItemId::Stone).Istock +
         itemlist::of(ItemId::EnergyStoneS).Istock;
}

// A failed assertion ends only this helper, so the calling test still goes on.
void takeLeaf(StockedGame& game) {
  game.standIn("main_a1", leafX - 2);
  game.walkTo(leafX);
  ASSERT_TRUE(game.waitFor([] { return !Scene::find(leafName); }, 70));
}

TEST(Gathering, TakesASecondOfStandingStill) {
  StockedGame game;
  game.standIn("main_a1", leafX - 2);
  // Walking from x 15 to 19 passes the leaf without stopping, and the 70 frames are then spent 2
  // away from it, so nothing may be taken.
  game.walkTo(leafX + 2);
  game.wait(70);
  EXPECT_FALSE(itemlist::held(ItemId::StarLeaf));

  game.walkTo(leafX);
  // Stops one frame short of the full count, where the leaf must not be held yet. The 12 frames
  // waited below cover the last one and the log's line.
  ASSERT_TRUE(game.waitFor([] { return item::itemp == item::framesToCollect - 1; }, 70));
  EXPECT_FALSE(itemlist::held(ItemId::StarLeaf));
  game.wait(12);
  EXPECT_EQ(game.saved(ItemId::StarLeaf), std::pair(1, 0));
  EXPECT_TRUE(game.shows("Star leaf"));
  EXPECT_EQ(item::itemp, 0);
  game.waitSeconds(2.3f);
  EXPECT_FALSE(game.shows("Star leaf"));
}

TEST(Gathering, ARefusedPickUpStays) {
  const std::pair<std::vector<Stock>, std::string> cases[] = {
      {{{ItemId::Ore, 60}}, "Bag weight is full"},
      {StockedGame::twelveKindsWithout(ItemId::StarLeaf), "Item type of bag is full"}};
  StockedGame game;
  for (const auto& [stocks, reason] : cases) {
    game.stock(stocks);
    game.standIn("main_a1", leafX);
    EXPECT_TRUE(game.waitFor([&] { return game.shows(reason); }, 90)) << reason;
    EXPECT_TRUE(Scene::find(leafName));
    EXPECT_FALSE(itemlist::held(ItemId::StarLeaf));
  }
  // This bag already holds a leaf among its twelve kinds, so one more needs no new place and the
  // count goes from 1 to 2.
  game.stock(StockedGame::twelveKindsWithout(ItemId::Ore));
  takeLeaf(game);
  EXPECT_EQ(game.saved(ItemId::StarLeaf).first, 2);
}

TEST(Gathering, APickUpComesBackAfterFiveMinutesOutsideWindows) {
  StockedGame game;
  takeLeaf(game);
  // Out of reach, so the leaf is not taken again the moment it grows back.
  game.walkTo(leafX + 2);
  game.tap("menubtn");
  // These 30 seconds must not count. If they did, 30 and 295 would pass 300 and the leaf would be
  // back at the next check. As it is, 295 is too early and the 7 seconds after it are enough.
  game.waitSeconds(30);
  game.tap("menubtn");
  game.skipClock(295);
  game.wait(2);
  EXPECT_FALSE(Scene::find(leafName));
  game.waitSeconds(7);
  EXPECT_TRUE(Scene::find(leafName));
}

// Each launch gets its own process, so static state cannot carry over and only what was saved is
// left.
TEST(Gathering, ClocksAndDigsLastAcrossLaunches) {
  inOwnProcess([] {
    StockedGame game;
    takeLeaf(game);
    game.walkTo(veinX);
    // Four digs at 60 frames each take 240, so this empties the vein.
    game.hold(dig, 250);
    game.quit();
  });
  // One launch comes before the 300 seconds are over and one after. At 240 leaf and vein are still
  // gone and 0 digs are saved; at 330 both are back, the vein with 4.
  for (const double elapsed : {240, 330}) {
    inOwnProcess([elapsed] {
      StockedGame game({.english = true, .elapsed = elapsed});
      game.standIn("main_a1", veinX);
      EXPECT_EQ(bool(Scene::find(leafName)), elapsed > 300);
      EXPECT_EQ(game.control(dig).has_value(), elapsed > 300);
      EXPECT_EQ(Preferences::getInt("hori_a1_Vo1"), elapsed > 300 ? 4 : 0);
    });
  }
}

TEST(Digging, APartlyDugVeinKeepsItsDigsLeftAcrossALaunch) {
  inOwnProcess([] {
    StockedGame game;
    game.standIn("main_a1", veinX);
    game.hold(dig, 65);
    game.quit();
  });
  StockedGame game;
  game.resume();
  // A full vein has 4 digs, and the 65 frames used one.
  EXPECT_EQ(Scene::find<koumyaku>("a1_Vo1")->maxhori, 3);
}

TEST(Digging, GivesOneItemASecondUntilTheVeinIsOut) {
  StockedGame game;
  game.standIn("main_a1", veinX - 1);
  // Letting go starts the second again: two holds of 55 make 110 frames, yet neither reaches 60.
  game.hold(dig, 55);
  game.hold(dig, 55);
  EXPECT_EQ(dugPieces(), 0);
  game.hold(dig, 65);
  EXPECT_EQ(dugPieces(), 1);
  EXPECT_EQ(move::instance->object().x(), veinX - 1);

  game.standIn("main_a1", veinX - 1);
  // Three digs are left and need 180 frames, so the total comes to 4 and the vein is spent.
  game.hold(dig, 200);
  EXPECT_EQ(dugPieces(), 4);
  game.skipClock(600);
  game.wait(30);
  EXPECT_FALSE(game.control(dig)) << "it grows back only at a later visit";
}

TEST(Digging, ASmallCrystalFadesAndIsMadeAnew) {
  StockedGame game;
  game.standIn("main_b1", 45);
  game.hold(dig, 122);
  game.wait(25);
  EXPECT_EQ(dugPieces(), 2);
  EXPECT_FALSE(Scene::find("item_b1_Vs1"));
  game.skipClock(300);
  game.wait(30);
  game.hold(dig, 122);
  EXPECT_EQ(dugPieces(), 4);
}

int shownDigs(const Vyr1Game& game) {
  // Counts each button of that name, because control() gives one answer at most and would not tell
  // two buttons from one.
  return static_cast<int>(std::ranges::count(game.look().controls, std::string(dig), &VisibleControl::name));
}

// In the ruins' hall three crystals stand 4 apart, closer than the buggy is long. Only the nearest offers
// Dig, and it stands in front of the buggy, which would hide a small vein whole, and behind the walker.
TEST(Digging, OnlyTheNearestVeinOffersDigAndTheBuggyHidesNone) {
  StockedGame game;
  game.keepAlive();
  game.clearCreatures();
  game.rideIn("main_a6", 30);
  // Steps one unit at a time, finer than the crystals' spacing of 4, so places between two of them
  // are tried as well.
  for (float x = 31; x <= 38; x += 1) {
    game.walkTo(x);
    game.wait(20);
    EXPECT_EQ(shownDigs(game), 1) << "at x " << x;
  }
  const int vein = Scene::find<koumyaku>()->_image->getInChildren<Sprite>()->sortingOrder;
  EXPECT_GT(vein, game.car().anim->object().get<Sprite>()->sortingOrder);
  EXPECT_LT(vein, game.player().anim->object().get<Sprite>()->sortingOrder);
}

TEST(Digging, ARefusedItemDropsAtTheFeet) {
  StockedGame game;
  game.stock({{ItemId::Fiber, 60}});
  game.standIn("main_a1", veinX);
  // A single row of 100 makes each roll give ore, so the outcome does not hang on chance.
  Scene::find<koumyaku>("a1_Vo1")->getitem = {{ItemId::Ore, 100}};
  game.hold(dig, 170);
  EXPECT_TRUE(game.shows("Bag weight is full"));
  EXPECT_EQ(Scene::find("Ore(Clone)")->position(), move::instance->object().position() - Vec3(0, 0.5f));

  Inventory::itemupdate(ItemId::Fiber, Inventory::Change::RemoveAll);
  game.wait(70);
  // The 170 frames held two digs, both refused. Once the fiber is gone, standing on the spot takes
  // up both pieces.
  EXPECT_EQ(game.saved(ItemId::Ore).first, 2);
}

TEST(Digging, RollsFallIntoTheRowsInOrder) {
  koumyaku vein;
  // The rows add up: 1 to 50 is ore, the fiber row of 0 covers no number, 51 to 80 is stone, and
  // above 80 nothing is given.
  vein.getitem = {{ItemId::Ore, 50}, {ItemId::Fiber, 0}, {ItemId::Stone, 30}};
  EXPECT_EQ(vein.itemFor(50), ItemId::Ore);
  EXPECT_EQ(vein.itemFor(51), ItemId::Stone);
  EXPECT_EQ(vein.itemFor(80), ItemId::Stone);
  EXPECT_EQ(vein.itemFor(81), std::nullopt);
}

TEST(Gathering, ABodyComesWithItsRecordOnceAGame) {
  StockedGame game;
  game.standIn("main_a9", 46);
  game.tap("getItaiBtnDown");
  game.wait(5);
  EXPECT_EQ(game.saved(ItemId::Body).first, 1);
  EXPECT_EQ(game.saved(ItemId::KirRecord).first, 1);
  EXPECT_EQ(SaveData::GetList<std::string>("KEY_GETLIST"),
            (std::vector<std::string>{"shitai,main_a9", "tanmatsu,main_a9"}));
  EXPECT_TRUE(playerHeld()) << "the record is open";
  game.loadScene("main_a9");
  game.wait(2);
  EXPECT_FALSE(Scene::find("shitai") || Scene::find("tanmatsu"));
}

// The player's arm holds a part of that name too.
bool gunOnTheField() {
  return static_cast<bool>(
      Scene::findIf([](const Object& object) { return object.name == "gun" && object.get<item>(); }));
}

TEST(Gathering, TheGunWaitsOnTheTabAndIsGoneFromTheField) {
  StockedGame game;
  game.standIn("main_d8", -4);
  EXPECT_TRUE(gunOnTheField());
  ASSERT_TRUE(game.waitFor([] { return itemlist::held(ItemId::Gun); }, 90));
  // Taking the gun does not draw it: the knife stays in use until weapon1 is tapped behind the
  // tab.
  EXPECT_EQ(weaponbtn::mode, weaponbtn::Weapon::Knife);
  EXPECT_FALSE(game.control("weapon1"));
  game.tap("tab");
  game.wait(8);
  EXPECT_FALSE(game.control("weapon3"));
  game.tap("weapon1");

  // A new visit shows two things that last: the gun is not laid out a second time, and the chosen
  // weapon stays chosen.
  game.standIn("main_d8", -4);
  EXPECT_FALSE(gunOnTheField());
  EXPECT_EQ(weaponbtn::mode, weaponbtn::Weapon::Gun);
}

TEST(Gathering, TheRadarShowsTheTargetsDrops) {
  StockedGame game;
  game.standIn("main_a4", 39);
  EXPECT_FALSE(Scene::find("Scope"));
  ASSERT_TRUE(game.waitFor([] { return itemRadar::rader; }, 90));
  game.standIn("main_a2", 16);
  const Ref<itemRadar> radar = Scene::find<itemRadar>();
  EXPECT_TRUE(radar->display->active());
  EXPECT_EQ(radar->obj[0]->picture, itemlist::icon(ItemId::StarLeaf));
  EXPECT_EQ(radar->obj[1]->picture, itemlist::icon(ItemId::EnergyStoneS));
}

TEST(Gathering, WorksFromTheBuggy) {
  StockedGame game;
  game.rideIn("main_a1", veinX);
  game.hold(dig, 65);
  EXPECT_EQ(dugPieces(), 1);
  ASSERT_TRUE(game.waitFor([&] { return game.control("getoffbtn").has_value(); }, 90));
  EXPECT_FALSE(game.control("getoffbtn")->box.overlaps(game.control(dig)->box));
  game.walkTo(leafX);
  game.tap("menubtn");
  // Longer than the second a pick-up takes, so only the open window can hold it back.
  game.wait(90);
  EXPECT_FALSE(itemlist::held(ItemId::StarLeaf)) << "not while a window is open";
  game.tap("menubtn");
  EXPECT_TRUE(game.waitFor([] { return itemlist::held(ItemId::StarLeaf); }, 65));
}

TEST(Gathering, OnlyTheFirstJellyOfAVisitRaisesItsStory) {
  StockedGame game;
  game.standIn("main_a1", -4);
  // With both keys gone, both stories are still to be told. Red is logged first, so blue must
  // raise nothing in this visit and its key must stay unset.
  for (const char* key : {"STORYKEY_FIRSTGETBLUEJELLY", "STORYKEY_FIRSTGETREDJELLY"}) SaveData::Remove(key);
  itemlog::itemstring(ItemId::RedJelly, Scene::create("source"));
  itemlog::itemstring(ItemId::BlueJelly, Scene::create("source"));
  ASSERT_TRUE(game.waitFor(playerHeld, 90));
  // The limit on taps makes a story that sticks fail the test instead of hanging it.
  for (int taps = 0; taps < 100 && playerHeld(); ++taps) {
    game.tap(Vec2{569, 100});
    game.wait(10);
  }
  game.waitSeconds(2);
  EXPECT_FALSE(playerHeld());
  EXPECT_TRUE(SaveData::GetBool("STORYKEY_FIRSTGETREDJELLY"));
  EXPECT_FALSE(SaveData::GetBool("STORYKEY_FIRSTGETBLUEJELLY"));
}

TEST(Gathering, FiveLinesShowAtOnceAndTheRestWait) {
  StockedGame game;
  game.standIn("main_a1", -4);
  for (int i = 0; i < 6; ++i) itemlog::itemstring(ItemId::Ore, Scene::create("source"));
  game.wait(60);
  // A find is counted only after it gets a line. Five lines fit, so the sixth find waits and the
  // bag shows 5 until there is room.
  EXPECT_EQ(itemlist::of(ItemId::Ore).Istock, 5);
  game.waitSeconds(1.5f);
  EXPECT_EQ(itemlist::of(ItemId::Ore).Istock, 6);
}

std::vector<const itemlog::Slot*> slotsInUse() {
  // The pointers lead into the log's own slots, so they are good only until the scene or the slots
  // change.
  std::vector<const itemlog::Slot*> used;
  for (const itemlog::Slot& slot : Scene::find<itemlog>("itemlog")->slots) {
    if (slot.logmode != itemlog::Mode::Free) used.push_back(&slot);
  }
  return used;
}

// Each line of the log, once in, lies whole on the screen on one line of its own.
void expectWholeLines(Vyr1Game& game, const std::string& when) {
  std::vector<Overlay> lines;
  for (const itemlog::Slot* slot : slotsInUse()) {
    EXPECT_EQ(slot->logtext->block().lines, 1) << when << ": " << slot->logtext->text;
    lines.push_back({slot->logtext->text, onScreen(*slot->logbase, slot->logbase->rect())});
  }
  EXPECT_THAT(offTheScreen(game, lines), testing::IsEmpty()) << when;
}

// The longest name in the table, in the language of the moment.
ItemId longestNamed() {
  // Measures the laid-out width, not the number of letters, so wide letters count for more.
  const auto width = [](const itemdata& record) { return layOutText(record.name, {}, 0).size.x; };
  return std::ranges::max(itemlist::item, {}, width).id;
}

TEST(Gathering, ALogLineIsWholeAndANoticeShowsOnce) {
  StockedGame game;
  for (const int english : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = english;
    const std::string language = english ? "in English" : "in Japanese";
    game.stock({{ItemId::Ore, 60}});
    game.standIn("main_a1", -4);
    // Five refusals for the same reason must share one line.
    for (int i = 0; i < 5; ++i) itemlog::itemstring(ItemId::Ore, Scene::create("source"));
    game.wait(20);
    EXPECT_EQ(slotsInUse().size(), 1) << language;
    expectWholeLines(game, "a full bag " + language);

    game.stock({});
    // Lets the old notice go, so the slots counted next belong to the new finds alone.
    game.wait(150);
    for (const ItemId id : {longestNamed(), ItemId::Ore}) itemlog::itemstring(id, Scene::create("source"));
    game.wait(20);
    EXPECT_EQ(slotsInUse().size(), 2) << language;
    expectWholeLines(game, "the longest name " + language);
    game.wait(150);
  }
}

// A name that breaks its line itself never fits on one: it is set small, not shrunk for ever.
TEST(Gathering, ALineThatCannotFitOnOneIsStillShown) {
  StockedGame game;
  game.standIn("main_a1", -4);
  // The line break keeps the text on two lines at any size, so shrinking it until it fits on one
  // would have no end.
  itemlist::of(ItemId::Ore).name = std::string(60, 'W') + "\n" + std::string(60, 'W');
  itemlog::itemstring(ItemId::Ore, Scene::create("source"));
  game.wait(2);
  ASSERT_EQ(slotsInUse().size(), 1);
  EXPECT_GT(slotsInUse().front()->logtext->style.fontSize, 0);
}

// What shows of a slot: it slides into place within its own window.
Rect shownOf(const itemlog::Slot& slot) {
  const std::optional<Placement> placed = Placement::of(*slot.logbase);
  // Cut to the clip, since the part still outside its window is not seen. With no placement the
  // box is empty and overlaps nothing.
  return placed ? placed->toScreen(slot.logbase->rect()).within(placed->clip) : Rect{};
}

// Finds taken one after another fill the row, each sliding in once the one before it has come to rest: at
// no step does one that slides in show over its neighbour, or past the screen's edge.
TEST(Gathering, ALogLineSlidesInOverNoOtherAndNotPastTheEdge) {
  StockedGame game;
  game.standIn("main_a1", -4);
  const Rect screen{0, 0, Screen::width, Screen::height};
  for (const ItemId find : {ItemId::Ore, ItemId::StarLeaf, ItemId::Fiber, ItemId::EnergyStoneS}) {
    itemlog::itemstring(find, Scene::create("source"));
    for (int step = 0; step < 10; ++step) {
      game.wait(1);
      const std::vector<const itemlog::Slot*> used = slotsInUse();
      for (const itemlog::Slot* slot : used) {
        const Rect shown = shownOf(*slot);
        // If cutting to the screen loses no width, no part reaches past the left or right edge.
        EXPECT_EQ(screen.within(shown).w, shown.w) << slot->logtext->text << " at step " << step;
        for (const itemlog::Slot* other : used) {
          // A slot is not compared with itself: it gets an empty box, which shares nothing.
          const Rect shared = other == slot ? Rect{} : shownOf(*other).within(shown);
          EXPECT_FALSE(shared.w > 0 && shared.h > 0)
              << slot->logtext->text << " over " << other->logtext->text << " at step " << step;
        }
      }
    }
  }
}

TEST(Gathering, ANumberThatIsNoItemGivesNothing) {
  StockedGame game;
  game.standIn("main_a1", -4);
  itemlog::itemstring(ItemId(99), nullptr);
  game.wait(10);
  EXPECT_TRUE(game.shows("No more nothing"));
}

TEST(GetAllChildren, ListsEachChildBeforeItsOwn) {
  Game game;
  Object& root = Scene::create("root");
  Object &first = root.addChild("first"), &second = root.addChild("second"), &inner = first.addChild("inner");
  // The child inner comes before second: a child's own children are listed ahead of its next
  // sibling.
  EXPECT_EQ(GetAllChildren::GetAll(root), (std::vector{&first, &inner, &second}));
}

}  // namespace
}  // namespace VYR1
