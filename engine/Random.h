// The game's one random source. Everything random in play (the ladder
// generator, weighted picks, pitch spread, particles' choices) draws from it,
// so a seeded run repeats exactly. Results are the same on every compiler:
// the engine is a standard mt19937 and the mappings to ranges are our own.
#pragma once

#include <cstdint>
#include <random>

namespace vc {

class Random {
 public:
  static void Seed(uint32_t seed);
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  // Raw 32 bits.
  static uint32_t Next();
  // The sequence's state, to draw a seeded stretch and then go on where it was.
  static std::mt19937 SaveState() { return Engine(); }
  static void RestoreState(const std::mt19937& state) { Engine() = state; }

 private:
  static std::mt19937& Engine();
};

}  // namespace vc
