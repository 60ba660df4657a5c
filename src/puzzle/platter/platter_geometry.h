#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::puzzle {

// Places for that many letters on a circle: the first at the top, the others clockwise.
std::vector<Vec2> SlotsOnCircle(int count, float radius);

// Whether two of `count` slots lie side by side on the circle.
bool AreNeighbours(int slot, int otherSlot, int count);

// Replaces `points` by a smooth line through the anchors, with `numberOfPoints` from each anchor to the next.
void CurveThrough(std::span<const Vec2> anchors, int numberOfPoints, std::vector<Vec2>& points);

}  // namespace morvane::puzzle
