#pragma once

namespace morvane::presentation {

// The prize that flies, in the order of the icons' looks.
enum class VfxType {
  Ignore = -1,
  Coins = 0,
  Hint = 1,
  Lightning = 2,
  Pointer = 3,
  RemoveAds = 4,
  Spin = 5,
  Train = 6,
  Star = 7,
};

inline constexpr int kVfxTypeCount = 8;

}  // namespace morvane::presentation
