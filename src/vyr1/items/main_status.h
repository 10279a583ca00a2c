#pragma once

#include "platform/scene/component.h"

namespace VYR1 {

// The episode's status numbers. As a component it counts the play time and starts the area's music.
class mainstatus : public Component {
 public:
  // The life and battery levels run from 6 to 12; the player sees them as 1 to 7.
  static constexpr int lowestLevel = 6, highestLevel = 12, highestKnifeLevel = 5;
  static constexpr int bagCells = 12, cellsBeforeStart = 6;
  static constexpr int MAXWeight = 60;

  static inline int MAXHP = lowestLevel;
  static inline int MAXbattery = lowestLevel;
  static inline int MAXKnife = 1;
  static inline int Deadcount = 0;
  static inline int mapcomp = 0;
  static inline double time = 0;
  // The kinds of material that the bag holds: `bagCells` once a bag has started.
  static inline int MAXInventory = cellsBeforeStart;

  static int shownLevel(int level) { return level - lowestLevel + 1; }
  // Puts the levels of life and battery, the bag limit, the time and the deaths back for a new run.
  static void reset();
  static void savePlayTime();

  void start() override;
  void update() override;
  void onSceneChange() override { savePlayTime(); }
  void onQuit() override { savePlayTime(); }
};

}  // namespace VYR1
