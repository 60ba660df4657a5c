#pragma once

#include <array>
#include <optional>

#include "engine/util/random.h"

namespace morvane::puzzle {

// Chooses which way things shake. Within one check the tiles, the cells and the letters all turn the same way.
class RotationLettersAnimation {
 public:
  // In degrees.
  static float GetNewRotation(bool isDuplicate) {
    const float degrees = isDuplicate ? kDuplicateRotation : kFailureRotation;
    return Random::Shared().Range(0, 2) == 0 ? degrees : -degrees;
  }

  float GetRotation(bool isDuplicate) {
    std::optional<float>& chosen = _chosen[isDuplicate];
    if (!chosen) chosen = GetNewRotation(isDuplicate);
    return *chosen;
  }

 private:
  static constexpr float kDuplicateRotation = 10;
  static constexpr float kFailureRotation = 25;

  std::array<std::optional<float>, 2> _chosen;
};

}  // namespace morvane::puzzle
