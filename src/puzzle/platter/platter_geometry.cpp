/*
 * Works out where letters lie on their circle, which of them touch, and the curve that joins the
 * selected ones.
 */
#include "puzzle/platter/platter_geometry.h"

namespace morvane::puzzle {
namespace {

// A handle's length, as a share of the way between the anchors on either side.
constexpr float kHandleShare = 0.2f;

Vec2 Bezier(Vec2 from, Vec2 outHandle, Vec2 inHandle, Vec2 to, float t) {
  const float u = 1 - t;
  return u * u * u * from + 3 * t * u * u * outHandle + 3 * t * t * u * inHandle + t * t * t * to;
}

}  // namespace

std::vector<Vec2> SlotsOnCircle(int count, float radius) {
  std::vector<Vec2> slots;
  // Four slots lie at 90, 0, -90 and -180 degrees.
  for (int slot = 0; slot < count; ++slot) slots.push_back(radius * Direction(90 - 360.f * slot / count));
  return slots;
}

bool AreNeighbours(int slot, int otherSlot, int count) {
  // The remainder closes the circle: of six slots, 5 and 0 are neighbours.
  return (slot + 1) % count == otherSlot || (otherSlot + 1) % count == slot;
}

void CurveThrough(std::span<const Vec2> anchors, int numberOfPoints, std::vector<Vec2>& points) {
  const auto handle = [anchors](size_t i) {
    // The end anchors have no neighbour on one side and get no handle.
    return i == 0 || i + 1 == anchors.size() ? Vec2(0) : (anchors[i + 1] - anchors[i - 1]) * kHandleShare;
  };
  points.clear();
  for (size_t i = 0; i + 1 < anchors.size(); ++i) {
    for (int point = 0; point < numberOfPoints; ++point) {
      // Needs at least 2 points per stretch. Both ends are included, so inner anchors appear
      // twice: three anchors at 20 give 40 points.
      const float t = static_cast<float>(point) / (numberOfPoints - 1);
      points.push_back(Bezier(anchors[i], anchors[i] + handle(i), anchors[i + 1] - handle(i + 1), anchors[i + 1], t));
    }
  }
}

}  // namespace morvane::puzzle
