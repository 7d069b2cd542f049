/*
 * Draws every number from one function-local engine, so Next, Value and both Range overloads
 * advance a single shared sequence that Seed restarts.
 */
#include "engine/Random.h"

namespace vc {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(5489u);
  return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

uint32_t Random::Next() { return static_cast<uint32_t>(Engine()()); }

int Random::Range(int minInclusive, int maxExclusive) {
  // Returns before drawing, so an empty range leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // The high half of the product stays below span: span 10 and draw 0x80000000 give 5.
  uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both ends are reachable.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace vc
