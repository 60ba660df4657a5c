#pragma once

#include <span>
#include <vector>

#include "engine/core/gradient.h"
#include "engine/scene/graphic.h"

namespace morvane {

// A line through points in its node's local space, with round joins and caps and smooth edges. It needs two different
// points to show.
class Line : public Graphic {
 public:
  explicit Line(float width = 1) { SetWidth(width); }

  std::span<const Vec2> Points() const { return _points; }
  void SetPoints(std::span<const Vec2> points) { _points.assign(points.begin(), points.end()); }
  void Clear() { _points.clear(); }

  void SetWidth(float width) { SetWidth(width, width); }
  void SetWidth(float start, float end);
  // From the first point to the last, by the way along the line.
  void SetGradient(Gradient gradient) { _gradient = std::move(gradient); }

  void Draw(DrawList& list, const Rect& rect) override;

 private:
  std::vector<Vec2> _points;
  float _startWidth;
  float _endWidth;
  Gradient _gradient;
};

}  // namespace morvane
