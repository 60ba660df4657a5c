#pragma once

#include <span>

#include "engine/core/gradient.h"
#include "engine/gfx/draw_list.h"

namespace morvane {

struct Stroke {
  float startWidth;
  float endWidth;
  const Gradient& gradient;
  Color tint;
  Blend blend = Blend::Normal;
};

// Draws a band through the points, with round joins and caps and smooth edges. Points with no way between them draw
// nothing.
void DrawStroke(DrawList& list, std::span<const Vec2> points, const Stroke& stroke);

}  // namespace morvane
