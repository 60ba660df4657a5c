#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace morvane::economy {

// Where the prizes of a box stand, for each number of them, about the middle of their row.
struct RemunerationLayoutSetting {
  float scale = 1;
  std::vector<Vec2> positions;
};

struct RemunerationLayoutElements {
  // A gift shows, and credits, at most this many values.
  static int MaxElements();
  // Null for a count without a setting.
  static const std::vector<Vec2>* GetPositions(int count);
  static float GetScale(int count);
};

}  // namespace morvane::economy
