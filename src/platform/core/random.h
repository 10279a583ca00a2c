#pragma once

#include <cstdint>
#include <string_view>

// A small generator that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state_(seed) {}
  explicit RandomSource(std::string_view seed);

  // From `min` up to but not including `max`; `min` when the range is empty.
  int range(int min, int max);
  float range(float min, float max);

 private:
  uint64_t next();

  uint64_t state_;
};

// The source that the rules draw from. Looks (particles, scenery) use sources of their own.
namespace Random {

void seed(uint64_t seed);
int range(int min, int max);
float range(float min, float max);

}  // namespace Random
