#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "playthrough/episodes.h"
#include "playthrough/vyr1/stores.h"
#include "vyr1/items/upgrade_track.h"
#include "vyr1/story/ending.h"
#include "vyr1/story/set_story.h"
#include "vyr1/world/map.h"

namespace VYR1 {
namespace {

// The story from the landing to a last choice. Escape needs both bodies, and Return the whole map; Remain
// takes the long way, through both and past a noppo's toll.
class Story {
 public:
  Story(Pilot& pilot, Ending goal) : pilot_(pilot), goal_(goal) {}

  void play() {
    pilot_.startFromTitle(1);
    try {
      gatherNearHome();
      if (goal_ != Ending::Return) findTheCrew();
      if (goal_ == Ending::Remain) payTheToll();
      mapTheWorld();
      he_.idle(5);
      pilot_.giveUp("no ending has begun");
    } catch (const EndingBegan&) {
      pilot_.report("the ending begins");
      pilot_.waitFor([] { return Scene::name() == "title"; }, longestEnding);
      pilot_.waitSeconds(2);
    }
  }

 private:
  static constexpr int longestEnding = 2 * 60 * 60;

  // Sets out from the ship, and again after each game over that has sent him home.
  void expedition(const std::string& aim, const std::function<bool()>& done, const Action& attempt) {
    for (int tries = 0; !done(); ++tries) {
      if (tries > 10) pilot_.giveUp("he cannot " + aim);
      try {
        refit(pilot_, he_);
        if (!done()) attempt();
      } catch (const SentHome&) {
      }
    }
    pilot_.report("done: " + aim);
  }

  void gatherNearHome() {
    const UpgradeTrack suit(UpgradeTrack::Kind::battery);
    he_.idle(3);
    expedition(
        "gather ore for a battery", [&] { return suit.level() > 1 || suit.canUpgrade(); },
        [&] {
          for (const char* scene : {"main_a1", "main_a2", "main_b1"}) {
            he_.goTo({findArea(scene), 0});
            he_.harvest();
          }
        });
  }

  void findTheCrew() {
    he_.answer = goal_ == Ending::Escape ? firstAnswer : secondAnswer;
    expedition(
        "find Kir", [] { return itemlist::held(ItemId::KirRecord); },
        [&] { he_.collectBody(placeOf("main_a9", "shitai")); });
    expedition(
        "find Dennis", [] { return itemlist::held(ItemId::DennisRecord); },
        [&] { he_.collectBody(placeOf("main_d10", "shitai")); });
  }

  // Straight from Dennis, whom he carries, to the leader's gun behind the noppo.
  void payTheToll() {
    const Action fetchGun = [&] { he_.goTo(placeOf("main_d8", "gun")), he_.idle(2); };
    try {
      fetchGun();
    } catch (const SentHome&) {
    }
    expedition(
        "fetch the gun", [] { return itemlist::held(ItemId::Gun); }, fetchGun);
  }

  void mapTheWorld() {
    he_.answer = goal_ == Ending::Return ? firstAnswer : secondAnswer;
    for (const std::string region : {"main_b", "main_a", "main_c", "main_d"}) {
      bool mapped = false;
      expedition(
          "map " + region, [&] { return mapped; },
          [&] {
            while (he_.mapNextCell(region)) {
            }
            mapped = true;
          });
    }
  }

  static constexpr const char *firstAnswer = "select1BtnTap", *secondAnswer = "select2BtnTap";

  Pilot& pilot_;
  Ending goal_;
  Surveyor he_{pilot_};
};

}  // namespace

void playToEnding(Pilot& pilot, int ending) { Story(pilot, static_cast<Ending>(ending)).play(); }

}  // namespace VYR1
