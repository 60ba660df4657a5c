#pragma once

#include "engine/core/geometry.h"

namespace morvane::economy {

enum class BoxSkeletonType { YellowGift, VioletGift, Chest };

// Where on the screen a gift box comes from.
struct BoxOrigin {
  // In world space.
  Vec2 position{};
  // How wide the box is there: that of the icon which it replaces, or 0 to grow out of nothing.
  float width = 0;
  bool isReturnToStartPosition = false;
};

}  // namespace morvane::economy
