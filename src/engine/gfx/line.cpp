/*
 * Hands the points, both widths and the gradient to DrawStroke, ignoring the node's rectangle.
 */
#include "engine/gfx/line.h"

#include "engine/gfx/stroke.h"

namespace morvane {

void Line::SetWidth(float start, float end) {
  _startWidth = start;
  _endWidth = end;
}

void Line::Draw(DrawList& list, const Rect&) { DrawStroke(list, _points, {_startWidth, _endWidth, _gradient}); }

}  // namespace morvane
