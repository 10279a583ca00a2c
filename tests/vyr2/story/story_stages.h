#pragma once

#include "common/fade.h"
#include "support/vyr2_story_game.h"

namespace VYR2::Stages {

using enum EventFlagList;
using enum AreaList;

inline Flags operator+(Flags flags, const Flags& more) {
  flags.insert(flags.end(), more.begin(), more.end());
  std::ranges::sort(flags);
  return flags;
}

// The stages of the story's trunk.
inline const Flags surveyed{FIRST_TAKE_FOOD, FIRST_HALFBATTERY};
inline const Flags searching = surveyed + Flags{COULDNOT_FIND_ANIK, BIG_OCTOPUS_COUNT};
inline const Flags carriedHome{TAKE_BUDDY_PERMISSION, SHOULD_REPAIR_SPACESHIP, BACK_CAMP_WITH_ANIK};
inline const Flags repairing = searching + Flags{FIND_ANIK} + carriedHome;
inline const Flags repaired = repairing + Flags{REVIVAL_ANIK, PLAY_ANIK_REVIVALEVENT, REPAIRED_SPACESHIP};
inline const Flags opened = repaired + Flags{RUBBLE_EVENT_FLAG, BROKEN_RUBBLE};
inline const Flags below = opened + Flags{FIRST_VISIT_UNDERGROUND};
inline const Flags fleeing = below + Flags{KILL_WHITENONHEAD};
inline const Flags escaped = fleeing + Flags{BROKEN_UNDERGROUND};
inline const Flags inVillage = repairing + Flags{FIRST_VISIT_MONSTERVILLAGE};
inline const Flags grudge = repairing + Flags{DEAD_YELENA, PLAY_YELENA_DEADEVENT, ANGRY_GILBERT};

// One event of the main scene, and what it leaves behind.
struct Case {
  std::string name;
  AreaList area;
  Flags before;
  // How it starts: by a tap on a prop, by walking up to one, or else on arrival.
  std::string tap, reach;
  Buddy buddy = Buddy::None;
  std::vector<int> answers;
  Flags sets;
  std::string says;

  void begin(StoryGame& game) const {
    if (!tap.empty()) game.tapOn(tap);
    if (!reach.empty()) game.walkTo(game.interpreter().cast.at(reach)->x());
  }
};

inline void expectFreePlay(StoryGame& game) {
  EXPECT_EQ(game.interpreter().fade->cutoutRange, 0);
  const float x = game.player().object().x();
  // The volcano's middle lies beyond its magma.
  EXPECT_TRUE(game.walkTo(x + (x < game.plan().centre() && GameManager::area != VolcanoArea9 ? 1 : -1)));
}

}  // namespace VYR2::Stages
