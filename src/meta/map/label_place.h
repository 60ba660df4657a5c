#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace morvane::meta {

// How a town's name sits by its pin, in screen units.
struct LabelSpacing {
  // From the pin's point to the near edge of the name, below it or above it.
  float below = 0;
  float above = 0;
  // What is kept clear along the screen's edges.
  float margin = 0;
  // A pin stands on its point, this wide and this tall.
  Vec2 pin{};
};

// Where the middle of a town's name goes, relative to its pin, so that the whole name stays on the screen: under the
// pin where there is room, over it where there is not, and pushed sideways away from an edge, but never so far that
// it leaves its pin behind. Nothing when the name cannot be shown whole beside its pin, as for a pin past an edge.
// `pin` and `screen` are in the same space, y up.
// With `over`, the name goes over the pin where there is room for it there.
std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing,
                               bool over = false);

// Places the names of many pins, in the order given, so that none covers a pin, a name placed before it or one of the
// `blocked` rectangles, such as buttons over the map: under its pin, else over it, else not at all. `labels[i]` is the
// size of the name of `pins[i]`.
std::vector<std::optional<Vec2>> PlaceLabels(std::span<const Vec2> pins, std::span<const Vec2> labels,
                                             const Rect& screen, const LabelSpacing& spacing,
                                             std::span<const Rect> blocked = {});

}  // namespace morvane::meta
