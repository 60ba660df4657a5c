#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace morvane {

using Vec2 = glm::vec2;

// Flight times and jump heights are tuned in world units. Every position in the engine is in canvas units.
inline constexpr float kWorldUnit = 100;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The unit vector at this angle, counter-clockwise from the x axis, and back.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at these fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A two-dimensional affine map, given by where it takes the axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  // A map that is scaled to nothing has no inverse; it gives the one that takes every point to the origin.
  Transform Inverse() const {
    const float factor = Determinant() == 0 ? 0 : 1 / Determinant();
    Transform inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height()));
  }
};

}  // namespace morvane
