#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace morvane {

// Colours along a way from 0 to 1, mixed in between and held beyond the ends. Without any it is white.
class Gradient {
 public:
  struct Stop {
    float at = 0;
    Color color;
  };

  Gradient() = default;
  // Evenly spaced.
  Gradient(std::initializer_list<Color> colors);
  // In rising order.
  static Gradient FromStops(std::vector<Stop> stops);
  // White that fades in over the first share of the way and out over the last.
  static Gradient Fade(float inShare, float outShare);

  Color At(float share) const;
  bool IsPlain() const { return _stops.size() < 2; }

 private:
  std::vector<Stop> _stops;
};

}  // namespace morvane
