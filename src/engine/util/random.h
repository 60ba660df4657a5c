#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace morvane {

// A source of chance that gives the same numbers for the same seed on every platform. The game draws from
// `Random::Shared()`, on the main thread; whatever must repeat by itself makes a source of its own.
class Random {
 public:
  explicit Random(uint64_t seed) : _state(seed) {}

  // Seeded by the system, unless `Seed` is called.
  static Random& Shared();
  void Seed(uint64_t seed) { _state = seed; }

  // From `min` up to but not including `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }
  uint64_t Next();

  template <class Items>
  void Shuffle(Items&& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      std::iter_swap(std::begin(items) + i, std::begin(items) + Range(0, i + 1));
    }
  }

  // A copy of one of the items. Throws when there are none.
  template <class Items>
  auto Pick(const Items& items) {
    if (std::empty(items)) throw std::out_of_range("There is nothing to pick from.");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

 private:
  uint64_t _state;
};

}  // namespace morvane
