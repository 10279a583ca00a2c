/*
 * Draws numbers by stepping a 64-bit state and scrambling it, so equal seeds give equal sequences.
 * The free functions share one source, seeded with 1 until `Random::seed` replaces it, so each
 * draw there shifts the later ones.
 */
#include "platform/core/random.h"

namespace {
RandomSource shared(1);
}

RandomSource::RandomSource(std::string_view seed) : state_(0) {
  // Scrambling between characters makes their order count.
  for (const char c : seed) state_ = next() + static_cast<unsigned char>(c);
}

// SplitMix64.
uint64_t RandomSource::next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the distance between two ints can overflow an int.
  return static_cast<int>(min + static_cast<int64_t>(next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomSource::range(float min, float max) {
  // A float holds 24 bits exactly, so the fraction stays below 1.
  constexpr int bits = 24;
  return min + (max - min) * (static_cast<float>(next() >> (64 - bits)) / (1 << bits));
}

void Random::seed(uint64_t seed) { shared = RandomSource(seed); }
int Random::range(int min, int max) { return shared.range(min, max); }
float Random::range(float min, float max) { return shared.range(min, max); }
