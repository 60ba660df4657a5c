#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::meta {

struct LandTile;

// A stretch of the shore of land or of a lake within a small square of the map: each of its points once, with the way
// out into the water there (a unit vector), and its edges as pairs of those points.
struct CoastTile {
  Rect bounds;
  bool lake = false;
  std::vector<Vec2> points;
  std::vector<Vec2> seaward;
  std::vector<std::uint16_t> edges;
};

// The shores of one level of land: the edges of its triangles that no other triangle of the same kind shares, so that
// the seams between tiles are left out. A lake's shore faces into the lake.
std::vector<CoastTile> FindCoasts(const std::vector<LandTile>& level);

}  // namespace morvane::meta
