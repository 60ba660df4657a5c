#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::frame {

// The geometry of flights and of smoothed lines. The game is flat, so the points have no depth.
struct Vector3Path {
  // The points of a flight: the start if asked for, a middle point if asked for, and the finish. The middle point lies
  // beside the straight line by this fraction of its length, on the side that bows a level flight upwards.
  static std::vector<Vec2> GetPositions(Vec2 start, Vec2 finish, bool isAddCenter, float coefficientDeviation,
                                        bool isAddStartPosition = false);
  // Halfway, and `deviation` to the left or the right of the way from start to finish.
  static Vec2 PointCenterOffset(bool isSemicircleLeft, Vec2 start, Vec2 finish, float deviation);

  static float Distance(std::span<const Vec2> path);
  // In degrees, counter-clockwise from the x axis: the rotation that looks from start to finish.
  static float GetAngle(Vec2 start, Vec2 finish) { return AngleOf(finish - start); }

  // A smooth line through the points. Each stretch gets `numberOfPoints`, but at least its two ends, so every inner
  // point appears twice.
  static std::vector<Vec2> TransformToCubicBezierCurve(std::span<const Vec2> positions, int numberOfPoints);
};

}  // namespace morvane::frame
