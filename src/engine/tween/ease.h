#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace morvane {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);
std::optional<Ease> EaseByName(std::string_view name);

// A smooth curve through keys, which holds its first and last values beyond them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  // In order of time.
  std::vector<Key> keys;

  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace morvane
