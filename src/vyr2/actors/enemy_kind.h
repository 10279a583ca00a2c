#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

NAMED_ENUM(EnemyKind, uneune, woo, omeme, cold, hot, noppo, isekiWatcher, octpus_s, silverSpider, redcreature,
           axolotl, whiteSlime, ladybug, manta, mineral_ice, mineral_volcano, chip, eatplants, frog, ikakamo,
           jellyfish, mineSpider, nonNeck, octpus_big, rolybug, sandworm, seaAnemone, seadragon, seaSlug,
           snails, starFishSpider, whiteMonster, whiteNonHead, poisonGas);

// Which of the shared rules apply to a kind.
struct EnemyTraits {
  bool walks;            // the controller drives the parameter "move"
  bool attackAnimation;  // and "attack"
  bool turns;            // it faces its target while it attacks
  bool floats;           // its shadow stays on the ground
  bool dropsAtOnce;      // the others drop on landing, or not at all
  bool deathTrigger;
  bool enraged;  // it hits harder while the big octopus is out
};

const EnemyTraits& traitsOf(EnemyKind kind);

}  // namespace VYR2
