/*
 * Measures a way through points, so that a share of its length gives a place on it. Both vectors
 * have the same size, and each distance is the way from the first point to the point of that
 * index.
 */
#include "engine/tween/polyline.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr int kPiecesPerSpan = 16;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return from + 0.5f * t *
                    (to - before +
                     t * (2.f * before - 5.f * from + 4.f * to - after + t * (3.f * (from - to) + after - before)));
}

}  // namespace

Polyline::Polyline(std::vector<Vec2> points) : _points(std::move(points)) {
  for (std::size_t i = 0; i < _points.size(); ++i) {
    _distances.push_back(i == 0 ? 0 : _distances.back() + glm::distance(_points[i - 1], _points[i]));
  }
}

Polyline Polyline::Smooth(std::span<const Vec2> points) {
  if (points.empty()) return {};
  const int last = static_cast<int>(points.size()) - 1;
  // The first and last points stand in for the neighbours that the end spans lack.
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec2> pieces;
  for (int span = 0; span < last; ++span) {
    for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerSpan;
      pieces.push_back(CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
    }
  }
  pieces.push_back(points.back());
  return Polyline(std::move(pieces));
}

Vec2 Polyline::At(float share) const {
  if (_points.empty()) return {};
  const float distance = std::max(share, 0.f) * Length();
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
  if (next == _points.size()) return _points.back();
  // For points (0,0), (10,0), (10,30) and share 0.5 the distance is 20, a third into the second
  // piece: (10,10). The divisor is above 0, as upper_bound skips pieces of no length.
  const float t = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
  return glm::mix(_points[next - 1], _points[next], t);
}

}  // namespace morvane
