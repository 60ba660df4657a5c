#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace morvane {
class Line;
}

namespace morvane::puzzle {

// The line through the selected letters and on to the finger. It runs under the letters, so that they stay readable.
class PathDrawer : public Component {
 public:
  // In world space.
  void UpdatePath(std::span<const Vec2> anchors, std::optional<Vec2> pointer = std::nullopt);
  void ClearPath() { UpdatePath({}); }

 private:
  void OnCreate() override;

  Ref<Line> edge;
  Ref<Line> core;

  std::vector<Vec2> _path;
  std::vector<Vec2> _linePoints;
};

}  // namespace morvane::puzzle
