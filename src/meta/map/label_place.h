#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace morvane::meta {

// How a town's name sits by its pin, in screen units.
struct LabelSpacing {
  // From the pin's point to the near edge of the name, below it or above it.
  float below = 0;
  float above = 0;
  // What is kept clear along the screen's edges.
  float margin = 0;
};

// Where the middle of a town's name goes, relative to its pin, so that the whole name stays on the screen: under the
// pin where there is room, over it where there is not, and pushed sideways away from an edge, but never so far that
// it leaves its pin behind. Nothing when the name cannot be shown whole beside its pin, as for a pin past an edge.
// `pin` and `screen` are in the same space, y up.
std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing);

}  // namespace morvane::meta
