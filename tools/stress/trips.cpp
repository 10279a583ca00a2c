// Round trips between two scenes, by pointer, over which memory must stay level.
#include <fmt/format.h>
#include <malloc.h>

#include "platform/input/input.h"
#include "stress/kinds.h"
#include "stress/mid_game.h"
#include "stress/visitor.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/vitals.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The caches fill during these.
constexpr int warmUpTrips = 4;
// The rasters kept at the moment of measuring differ from trip to trip. One lost scene would be more.
constexpr int64_t slackKiB = 1536;

int64_t heapKiB() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes() / 1024;
#else
  // Large blocks get mappings of their own, which `uordblks` leaves out and `hblkhd` counts.
  return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
#endif
}

// The pointer is held near the edge of the screen until the next scene is up. Released earlier, it
// would leave the player standing in the old one.
void walkInto(Visitor& game, const std::string& scene, float screenX) {
  game.press({screenX, Visitor::clearRow});
  game.until(scene);
  game.release();
  game.waitSeconds(1);
  game.draw();
}

void tripOfEpisode1(Visitor& game) {
  // Filled anew on each trip, so that a long run does not end for want of power.
  VYR1::battery::Battery = VYR1::battery::maxbattery;
  walkInto(game, "main_a1", Screen::width - 1);
  walkInto(game, VYR1::baseScene, 1);
}

void tripOfEpisode2(Visitor& game) {
  for (const auto& [button, scene] :
       {std::pair{"ShipChest", "SpaceShipScene"}, {"BackButtonPush", "Main_VYR2"}}) {
    game.tap(button);
    game.until(scene);
    game.waitSeconds(1.5f);
    game.draw();
  }
}

void travel(const Trial& trial, int trips) {
  Visitor game(trial);
  quietStory(trial.episode());
  game.loadScene(trial.episode() == 1 ? VYR1::baseScene : "Main_VYR2");
  game.waitSeconds(1);
  game.tap(game.onScreen({0, 0}));
  game.waitSeconds(3);
  // Both measurements are taken at the end of a trip, in the same scene, so that they can be
  // compared.
  const auto heapAfter = [&](int count) {
    for (int i = 0; i < count; ++i) trial.episode() == 1 ? tripOfEpisode1(game) : tripOfEpisode2(game);
    return heapKiB();
  };
  // `before` is initialized first, so the order of the trips is fixed. With a SIZE of 50, 4 trips
  // warm up, the heap is measured, 50 more follow and it is measured again. Growth of up to 1536
  // KiB passes.
  const int64_t before = heapAfter(warmUpTrips), after = heapAfter(trips);
  fmt::print("episode {}: {} KiB in use before {} round trips, {} KiB after\n", trial.episode(), before,
             trips, after);
  require(after <= before + slackKiB, "memory grows");
}

}  // namespace

// Two trials, 0 and 1, make one for each episode. SIZE counts the trips and not the trials.
int stressByTrips(const Plan& plan) {
  return runTrials(plan, 2, [&](const Trial& trial) { launch([&] { travel(trial, plan.size); }); });
}
