#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane {

// Straight pieces through points, measured by the way along them. It may have no length, or no points.
class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<Vec2> points);
  // The Catmull-Rom curve through the points, in short pieces.
  static Polyline Smooth(std::span<const Vec2> points);

  const std::vector<Vec2>& Points() const { return _points; }
  float Length() const { return _distances.empty() ? 0 : _distances.back(); }
  // The point at this share of the length, from 0 to 1.
  Vec2 At(float share) const;

 private:
  std::vector<Vec2> _points;
  std::vector<float> _distances;
};

}  // namespace morvane
