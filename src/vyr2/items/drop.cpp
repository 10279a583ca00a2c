/*
 * Picks a row of a drop table by chance.
 */
#include "vyr2/items/drop.h"

#include "platform/core/random.h"

namespace VYR2 {

const Drop* rollDrop(const std::vector<Drop>& drops) {
  int roll = Random::range(1, 101);
  for (const Drop& drop : drops) {
    // With rows of 30 and 20, rolls 1 to 30 take the first, 31 to 50 the second, and 51 to 100
    // nothing.
    roll -= drop.dropProbability;
    if (roll <= 0) return &drop;
  }
  return nullptr;
}

}  // namespace VYR2
