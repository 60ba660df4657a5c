/*
 * Builds the few points of a flight and turns a row of points into a dense smooth line, stretch by
 * stretch. Both return new vectors and keep no state.
 */
#include "frame/util/vector3_path.h"

namespace morvane::frame {
namespace {

// How far a control point lies from its point, as a fraction of the chord between that point's neighbours.
constexpr float kTangentLength = 0.2f;

// Needs a count of at least 2, since t is divided by count - 1. Five points give t = 0, 0.25, 0.5,
// 0.75 and 1, so both ends are included.
void DrawCubicBezierCurve(std::vector<Vec2>& line, int count, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float u = 1 - t;
    line.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
  }
}

}  // namespace

std::vector<Vec2> Vector3Path::GetPositions(Vec2 start, Vec2 finish, bool isAddCenter, float coefficientDeviation,
                                            bool isAddStartPosition) {
  std::vector<Vec2> points;
  if (isAddStartPosition) points.push_back(start);
  if (isAddCenter) {
    const float deviation = glm::distance(start, finish) * coefficientDeviation;
    // From (0, 0) to (10, 0) with a coefficient of 0.2 the middle point is (5, 2). A leftward
    // flight takes its right side, which is up as well.
    points.push_back(PointCenterOffset(start.x < finish.x, start, finish, deviation));
  }
  points.push_back(finish);
  return points;
}

Vec2 Vector3Path::PointCenterOffset(bool isSemicircleLeft, Vec2 start, Vec2 finish, float deviation) {
  // Equal points have no direction; normalizing their zero difference would give NaN.
  if (start == finish) return start;
  const Vec2 along = glm::normalize(finish - start);
  const Vec2 left(-along.y, along.x);
  return (start + finish) / 2.f + left * (isSemicircleLeft ? deviation : -deviation);
}

float Vector3Path::Distance(std::span<const Vec2> path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

std::vector<Vec2> Vector3Path::TransformToCubicBezierCurve(std::span<const Vec2> positions, int numberOfPoints) {
  // The same vector serves the stretch before and the one after a point, so the line passes it
  // without a corner. The outer points have only one neighbour and get no tangent.
  const auto tangent = [&](size_t i) {
    const bool isInner = i > 0 && i + 1 < positions.size();
    return isInner ? (positions[i + 1] - positions[i - 1]) * kTangentLength : Vec2(0);
  };
  std::vector<Vec2> line;
  for (size_t i = 1; i < positions.size(); ++i) {
    const Vec2 from = positions[i - 1];
    const Vec2 to = positions[i];
    DrawCubicBezierCurve(line, std::max(2, numberOfPoints), from, from + tangent(i - 1), to - tangent(i), to);
  }
  return line;
}

}  // namespace morvane::frame
