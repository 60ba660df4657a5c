#pragma once

#include <compare>

namespace morvane {

// What is drawn over what: by layer, then by order, then by place in the tree.
struct Sorting {
  enum class SortingType {
    Default,
    ParticleSystem,
    SceneOnTop,
    Foreground,
    VfxUnderDialog,
    Dialogs,
    VfxOverDialog,
    IosSplashScreen,
    AdsScreen,
  };

  SortingType layer = SortingType::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

using SortingType = Sorting::SortingType;

}  // namespace morvane
