/*
 * Plays the second episode through to the chosen ending. The story is a chain of stages, most of
 * them run by until, which repeats an attempt until the game sets a flag; the goal decides which
 * detours are put between them. Gathering is driven by the table of trips, and he_ and ship_ carry
 * their settings, such as the buddy or the choice, from one stage to the next. The run leaves the
 * chain by EndingBegan, wherever that is thrown.
 */
#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "playthrough/episodes.h"
#include "playthrough/vyr2/quartermaster.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

using G = GameManager;
using enum AreaList;
using enum EventFlagList;

// `brings` serves to decide whether a trip is needed and does not limit what is gathered; the
// areas are visited in the order given.
struct Trip {
  std::vector<ItemList> brings;
  std::vector<AreaList> areas;
  std::vector<EnemyKind> quarry;
  bool byBuggy = false;
  ItemList drink = ItemList::None;
};

// The first trip is also the one that rescueAnik repeats, and gatherForRepair reads brings[0] of
// each row, so keep that row in front and no `brings` empty.
const std::vector<Trip> trips{
    {{ItemList::Mine, ItemList::Stone},
     {NormalArea1, NormalArea2, NormalArea3, NormalArea8, NormalArea10},
     {EnemyKind::uneune}},
    {{ItemList::Yarn, ItemList::Hoshikusa},
     {NormalArea11, NormalArea12, NormalArea13, GreenArea1, GreenArea2, NormalArea5},
     {EnemyKind::woo}},
    {{ItemList::Shell},
     {NormalArea9, DesertArea1, DesertArea2, DesertArea5, DesertArea4, DesertArea3},
     {EnemyKind::rolybug}},
    {{ItemList::BlueStone}, {IceArea1, IceArea2, IceArea5, IceArea6}, {}, true, ItemList::RedDrink},
    {{ItemList::RedStone}, {VolcanoArea1, VolcanoArea2, VolcanoArea5}, {}, true, ItemList::BlueDrink},
    {{ItemList::LavaStone}, {VolcanoArea3, VolcanoArea4}, {}, true, ItemList::BlueDrink},
    {{ItemList::LavaStone}, {VolcanoArea9}, {}, true, ItemList::BlueDrink}};

// The story from the crash to a launch, with each ending's departures from it.
class Story {
 public:
  Story(Pilot& pilot, Ending goal) : pilot_(pilot), goal_(goal) {}

  // Each stage counts on the flags of the ones before it. The giveUp at the end is reached only if
  // the visit to the hatch returns without an ending.
  void play() {
    pilot_.startFromTitle(2);
    try {
      rescueAnik();
      if (goal_ == Ending::End6) fallToAChip();
      if (goal_ == Ending::End4) angerGilbert();
      until(REPAIRED_SPACESHIP, [&] { gatherForRepair(); });
      if (goal_ == Ending::End1) learnTheWord();
      openTheRuin();
      takeTheCore();
      he_.goTo(BaseCamp);
      he_.visit("fuelHatch");
      pilot_.giveUp("the ship has not left");
    } catch (const EndingBegan&) {
      while (Scene::name() != "title") he_.readOn();
    }
  }

 private:
  // Tries again after each game over that has sent him home.
  void until(EventFlagList flag, const Action& attempt) {
    // The flag is tested first, so a stage that is already fulfilled costs nothing. Attempts that
    // end normally and those that end in SentHome count alike, while EndingBegan passes through to
    // play.
    for (int tries = 0; !flagOn(flag); ++tries) {
      if (tries > 60) pilot_.giveUp(fmt::format("{} does not come", enumName(flag)));
      try {
        attempt();
      } catch (const SentHome&) {
      }
    }
    pilot_.report(std::string(enumName(flag)));
  }

  void make(const Trip& trip) {
    ship_.refit(trip.drink);
    if (trip.byBuggy) he_.mount();
    for (const AreaList area : trip.areas) {
      // Asked before each area, so a full round can be cut short; the way home and the report
      // follow in either case.
      if (he_.shouldTurnBack()) break;
      he_.goTo(area);
      he_.harvest(trip.quarry);
    }
    // Kept before the way home changes it, for the report.
    const AreaList turnedAt = G::area;
    he_.goTo(BaseCamp);
    std::string haul;
    // The bag is read here because the next refit unloads it.
    for (const ItemData& row : ItemManager::GetBagItemDatas())
      haul += fmt::format(" {} {}", enumName(row.itemList), row.inventoryCount);
    pilot_.report(fmt::format("back from {} with{}", enumName(turnedAt), haul));
  }

  void rescueAnik() {
    he_.idle(1);
    until(COULDNOT_FIND_ANIK, [&] { make(trips.front()); });
    // For this goal the find is put off: he keeps going out and waiting 300 seconds until
    // DEAD_ANIK is set, and only then goes to the place.
    if (goal_ == Ending::End5) {
      until(DEAD_ANIK, [&] { make({{}, {NormalArea4}, {EnemyKind::octpus_s}}), he_.idle(300); });
    }
    until(FIND_ANIK, [&] {
      ship_.refit();
      he_.mount();
      he_.goTo(PoisonAArea8);
      he_.walkTo(Scene::find("anikFound")->x());
    });
    until(BACK_CAMP_WITH_ANIK, [&] { he_.goTo(BaseCamp); });
  }

  void fallToAChip() {
    ship_.setBuddy(Buddy::Yelena);
    he_.goTo(RuinArea2);
    // He is to lose this fight, so he must not look after himself. giveUp does not return, so no
    // later stage follows for this goal.
    he_.caresForHimself = false;
    he_.fight(Scene::find<EnemyController>(), 120);
    pilot_.giveUp("the chip has not taken him");
  }

  void angerGilbert() {
    ship_.setBuddy(Buddy::Gilbert);
    // Set back to 0 once the flag has come, because the same he_ answers the questions of all
    // later stages.
    he_.choice = 1;
    until(ANGRY_GILBERT, [&] { he_.goTo(NormalArea2), he_.goTo(BaseCamp); });
    he_.choice = 0;
    ship_.setBuddy(Buddy::None);
  }

  // One round of the trips that are still needed; if they were quick, he waits for things to grow back.
  void gatherForRepair() {
    constexpr double regrowth = 8.5 * 60;
    const double began = G::playTime;
    // Unloading first lets the needs below be judged by what is really in store.
    ship_.refit();
    for (const Trip& trip : trips) {
      const bool needed = std::ranges::any_of(trip.brings, [&](ItemList kind) {
        // Hoshikusa is judged by the food in stock: with 2 SpaceFood the trip is made even if no
        // Yarn is lacking.
        return kind == ItemList::Hoshikusa ? owned(ItemList::SpaceFood) < 3 : ship_.lacking(kind) > 0;
      });
      // Trips whose first entry is LavaStone wait until the buggy has its highest level; a later
      // round picks them up.
      if (needed && (trip.brings[0] != ItemList::LavaStone || G::buggyLevel == Default::maxBuggyLevel))
        make(trip);
    }
    ship_.refit();
    // The 510 seconds run from the start of the round: if the trips took 400, he idles for 110.
    if (!flagOn(REPAIRED_SPACESHIP)) he_.idle(static_cast<float>(began + regrowth - G::playTime));
  }

  void learnTheWord() {
    // The visit to the wreck is left out once its flag is set, so a repeated attempt goes straight
    // on to the talk.
    until(FIRST_TALK_MONOCHIRI, [&] {
      he_.goTo(MonsterVillage);
      if (!flagOn(LOOK_ROCKETPARTS)) he_.visit("wreck");
      he_.visit("monochiri");
    });
  }

  void openTheRuin() {
    until(RUBBLE_EVENT_FLAG, [&] { ship_.refit(), he_.goTo(RuinArea1), he_.visit("rubble"); });
    // The rubble is visited a second time, now with Gilbert; he is fetched at the ship unless he
    // follows already, as he may after a failed attempt.
    until(BROKEN_RUBBLE, [&] {
      he_.goTo(BaseCamp);
      if (G::followBuddy != Buddy::Gilbert) he_.visit("gilbertAtShip");
      he_.goTo(RuinArea1);
      he_.visit("rubble");
    });
  }

  void takeTheCore() {
    if (goal_ == Ending::End2 || goal_ == Ending::End4) ship_.setBuddy(Buddy::None);
    // The whole way down is part of the attempt, because a game over sends him back to the ship.
    until(KILL_WHITENONHEAD, [&] {
      ship_.refit();
      he_.goTo(UnderGroundArea3);
      if (goal_ == Ending::End1 && !flagOn(HELP_WHITEWOMAN)) he_.visit("pillarTap");
      he_.goTo(UnderGroundBossArea);
      he_.visit("altarTap");
      he_.fight(Scene::find<EnemyController>(), 600);
      he_.idle(5);
    });
    until(BROKEN_UNDERGROUND, [&] { he_.goTo(RuinArea1); });
  }

  Pilot& pilot_;
  Ending goal_;
  // Members are set up in the order they are declared: pilot_ must stand before he_, and he_
  // before ship_, which is built from both.
  Explorer he_{pilot_};
  Quartermaster ship_{pilot_, he_};
};

}  // namespace

// The number is cast as it is, so it must be a value of Ending.
void playToEnding(Pilot& pilot, int ending) { Story(pilot, static_cast<Ending>(ending)).play(); }

}  // namespace VYR2
