#pragma once

#include "platform/core/random.h"
#include "platform/io/json.h"

// Damages the text of a save file.
class Vandal {
 public:
  explicit Vandal(uint64_t seed) : random_(seed) {}

  // Mostly in some of its values, so that it still loads.
  std::string damageFile(const std::string& text);

 private:
  bool oneIn(int chances) { return random_.range(0, chances) == 0; }
  size_t below(size_t limit) { return random_.range(0, static_cast<int>(limit)); }

  std::string damageBytes(std::string text);
  std::string damageValue(const std::string& text);
  std::string damageJson(const Json& json);
  std::string oddNumber();
  std::string oddValue();

  RandomSource random_;
};
