#include "meta/map/mark_grid.h"

#include <algorithm>

namespace morvane::meta {

MarkGrid::MarkGrid(std::span<const Vec2> points, float cell) : _cell(cell) {
  if (points.empty() || cell <= 0) return;
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  _origin = bounds.min;
  _count = glm::ivec2(glm::floor(bounds.Size() / cell)) + 1;
  // Counted first, then each point put at the end of its square's run, so that the squares share one list.
  _starts.assign(static_cast<size_t>(_count.x) * _count.y + 1, 0);
  std::vector<uint32_t> squares(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::ivec2 square = SquareOf(points[i]);
    squares[i] = static_cast<uint32_t>(square.y * _count.x + square.x);
    ++_starts[squares[i] + 1];
  }
  for (size_t square = 1; square < _starts.size(); ++square) _starts[square] += _starts[square - 1];
  std::vector<uint32_t> next(_starts.begin(), _starts.end() - 1);
  _order.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) _order[next[squares[i]]++] = static_cast<uint32_t>(i);
}

glm::ivec2 MarkGrid::SquareOf(Vec2 point) const {
  const Vec2 square = glm::floor((point - _origin) / _cell);
  // Clamped as floats first, as a rectangle far larger than the grid would not fit in an int.
  const Vec2 clamped = glm::clamp(square, Vec2(0), Vec2(_count - 1));
  return glm::ivec2(clamped);
}

}  // namespace morvane::meta
