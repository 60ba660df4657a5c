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
  // From the pin's side to the near edge of a name beside it.
  float beside = 0;
  // A pin stands on its point, this wide and this tall.
  Vec2 pin{};
};

// Where a name would rather stand by its pin.
enum class LabelSide { Below, Above, Right, Left };

// Where the middle of a town's name goes, relative to its pin, so that the whole name stays on the screen. Under the
// pin where there is room, over it where there is not (or the other way about, for `Above`), and pushed sideways away
// from an edge, but never so far that it leaves its pin behind. `Right` and `Left` put it beside the pin's head, as
// they are or not at all. Nothing when the name cannot be shown whole there, as for a pin past an edge. `pin` and
// `screen` are in the same space, y up.
std::optional<Vec2> PlaceLabel(Vec2 pin, Vec2 label, const Rect& screen, const LabelSpacing& spacing,
                               LabelSide side = LabelSide::Below);

// Places the names of many pins, in the order given, so that none covers a pin, a name placed before it or one of the
// `blocked` rectangles, such as buttons over the map or a vehicle passing: under its pin, else over it, else beside
// it, right or left, else not at all. `labels[i]` is the size of the name of `pins[i]`.
std::vector<std::optional<Vec2>> PlaceLabels(std::span<const Vec2> pins, std::span<const Vec2> labels,
                                             const Rect& screen, const LabelSpacing& spacing,
                                             std::span<const Rect> blocked = {});

}  // namespace morvane::meta
