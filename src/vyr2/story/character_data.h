#pragma once

#include <string>
#include <vector>

#include "common/language.h"
#include "vyr2/core/game_state.h"

namespace VYR2 {

// Speaks over the radio, with static in place of a face.
bool isNoise(CharacterList speaker);
bool isFaceless(CharacterList speaker);

// A speaker of the scripts. One person may have several, with a face for each mood.
struct CharacterDataBase {
  CharacterList characterList = CharacterList::None;
  Text characterName;
  std::string characterSprite;
};

using QuoteData = Text;

struct QuoteDataBase {
  const CharacterDataBase* characterData = nullptr;
  std::vector<QuoteData> quoteDatas;
};

}  // namespace VYR2
