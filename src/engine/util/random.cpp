/*
 * Steps one 64-bit state and derives ranges and fractions from its mixed output.
 */
#include "engine/util/random.h"

#include <random>

namespace morvane {

Random& Random::Shared() {
  static Random shared = [] {
    std::random_device device;
    return Random(uint64_t{device()} << 32 | device());
  }();
  return shared;
}

// SplitMix64. The standard library's distributions differ between platforms, so none of them is used.
uint64_t Random::Next() {
  uint64_t mixed = _state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
  return mixed ^ mixed >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the distance from INT_MIN to INT_MAX does not fit an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Value() {
  // A float holds 24 significant bits exactly, so the largest result, (2^24 - 1) / 2^24, does not
  // round up to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace morvane
