/*
 * Measures the texels near each edge exactly, then spreads the nearest edge points over the rest
 * in two sweeps. Each texel stores the point as well as its distance, so a neighbour can work out
 * its own distance to that point. Coverage only decides the sign and which edges are buried.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/packing.hpp>

namespace morvane::text {
namespace {

constexpr float kFar = 1e6f;
// Texels this close to an edge are measured exactly; the others inherit the nearest point of a neighbour.
constexpr int kExactReach = 2;

struct Nearest {
  float x = kFar;
  float y = kFar;
  float squared = kFar;

  // A texel that has no point yet offers one about a million texels away. Its squared distance is
  // far above kFar, so it never replaces anything.
  void Offer(float pointX, float pointY, int column, int row) {
    const float dx = pointX - (column + 0.5f);
    const float dy = pointY - (row + 0.5f);
    if (const float distance = dx * dx + dy * dy; distance < squared) *this = {pointX, pointY, distance};
  }
};

bool IsBuried(const Edge& edge, std::span<const uint8_t> coverage, int width) {
  // Finds the four texels around the edge's midpoint: (5, 7) gives columns 4 and 5, rows 6 and 7.
  // The edge is buried if all four are fully covered.
  const int column = static_cast<int>((edge.x0 + edge.x1) / 2 - 0.5f);
  const int row = static_cast<int>((edge.y0 + edge.y1) / 2 - 0.5f);
  const size_t at = row * width + column;
  // An edge at the border of the field has no full set of neighbours and counts as not buried.
  if (column < 0 || row < 0 || at + width + 1 >= coverage.size()) return false;
  return (coverage[at] & coverage[at + 1] & coverage[at + width] & coverage[at + width + 1]) == UINT8_MAX;
}

void Measure(const Edge& edge, Nearest* field, int width, int height) {
  const float dx = edge.x1 - edge.x0;
  const float dy = edge.y1 - edge.y0;
  const float squaredLength = dx * dx + dy * dy;
  // An edge without length would divide by zero below.
  if (squaredLength == 0) return;
  const int left = std::max(static_cast<int>(std::min(edge.x0, edge.x1)) - kExactReach, 0);
  const int right = std::min(static_cast<int>(std::max(edge.x0, edge.x1)) + kExactReach, width - 1);
  const int top = std::max(static_cast<int>(std::min(edge.y0, edge.y1)) - kExactReach, 0);
  const int bottom = std::min(static_cast<int>(std::max(edge.y0, edge.y1)) + kExactReach, height - 1);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const float projected = ((column + 0.5f - edge.x0) * dx + (row + 0.5f - edge.y0) * dy) / squaredLength;
      // Keeps the point on the segment: beyond either end, that end is the nearest.
      const float along = std::clamp(projected, 0.0f, 1.0f);
      field[row * width + column].Offer(edge.x0 + along * dx, edge.y0 + along * dy, column, row);
    }
  }
}

// Carries the nearest points across the field: downwards for a `step` of 1, upwards for -1.
void Sweep(Nearest* field, int width, int height, int step) {
  for (int row = step > 0 ? 1 : height - 2; row >= 0 && row < height; row += step) {
    Nearest* line = field + row * width;
    const Nearest* before = line - step * width;
    for (int column = 0; column < width; ++column) {
      line[column].Offer(before[column].x, before[column].y, column, row);
      if (column > 0) line[column].Offer(line[column - 1].x, line[column - 1].y, column, row);
    }
    // The first pass carried points only rightwards along the row, so this one brings them back to
    // the left.
    for (int column = width - 2; column >= 0; --column) {
      line[column].Offer(line[column + 1].x, line[column + 1].y, column, row);
    }
  }
}

}  // namespace

std::vector<uint16_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, std::span<const Edge> edges,
                                        float range) {
  const int height = static_cast<int>(coverage.size()) / width;
  std::vector<Nearest> field(coverage.size());
  for (const Edge& edge : edges) {
    if (!IsBuried(edge, coverage, width)) Measure(edge, field.data(), width, height);
  }
  Sweep(field.data(), width, height, 1);
  Sweep(field.data(), width, height, -1);

  std::vector<uint16_t> distances(coverage.size());
  for (size_t i = 0; i < distances.size(); ++i) {
    // A texel at or beyond `range` gets a share of 1, as does one that no edge has reached,
    // provided that `range` is at most 1000.
    const float share = std::min(std::sqrt(field[i].squared) / range, 1.0f);
    const bool inside = coverage[i] > UINT8_MAX / 2;
    // Puts the edge at 0.5. With a range of 8, a texel 2 away has a share of 0.25 and becomes
    // 0.625 inside or 0.375 outside.
    distances[i] = glm::packHalf1x16((1 + (inside ? share : -share)) / 2);
  }
  return distances;
}

}  // namespace morvane::text
