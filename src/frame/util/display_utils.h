#pragma once

#include "engine/scene/world.h"

namespace morvane::frame {

struct DisplayUtils {
  // Turns a height given in the pixels of a 160 dpi screen, as a banner's is, into canvas units.
  static float Height(float value) {
    constexpr float kReferenceDpi = 160;
    const float dpi = world::GetScreen().dpi;
    return value * (dpi > 0 ? dpi / kReferenceDpi : 1) / world::PixelsPerUnit();
  }
};

}  // namespace morvane::frame
