#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::meta {

// Points gathered by the square that holds them, so that those in a rectangle are found without looking through all.
class MarkGrid {
 public:
  MarkGrid() = default;
  // `cell` is a square's side, in the points' units.
  MarkGrid(std::span<const Vec2> points, float cell);

  bool IsEmpty() const { return _order.empty(); }

  // Calls `visit` once with the index of each point in the squares that meet `area`: every point inside it, and a
  // few around it, in no particular order.
  template <typename Visit>
  void ForEachNear(const Rect& area, Visit&& visit) const {
    if (IsEmpty()) return;
    const glm::ivec2 low = SquareOf(area.min);
    const glm::ivec2 high = SquareOf(area.max);
    for (int y = low.y; y <= high.y; ++y) {
      const size_t row = static_cast<size_t>(y) * _count.x;
      for (uint32_t at = _starts[row + low.x]; at < _starts[row + high.x + 1]; ++at) visit(_order[at]);
    }
  }

 private:
  glm::ivec2 SquareOf(Vec2 point) const;

  Vec2 _origin{};
  float _cell = 1;
  glm::ivec2 _count{0};
  // Where each square's points begin in `_order`, row by row, and one more for the end of the last.
  std::vector<uint32_t> _starts;
  std::vector<uint32_t> _order;
};

}  // namespace morvane::meta
