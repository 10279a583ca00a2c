/*
 * Tests a speaker against two fixed lists that share no entry, so at most one of the checks holds.
 */
#include "vyr2/story/character_data.h"

namespace VYR2 {

bool isNoise(CharacterList speaker) {
  return speaker == CharacterList::None_Noise || speaker == CharacterList::Anik_Noise;
}

bool isFaceless(CharacterList speaker) {
  using enum CharacterList;
  return speaker == None || speaker == AllTrainee || speaker == Announce || speaker == Who ||
         speaker == Monster;
}

}  // namespace VYR2
