/*
 * Smooths the world-space anchors into one curve in local space and gives the same points to both
 * lines.
 */
#include "puzzle/platter/path_drawer.h"

#include "engine/gfx/line.h"
#include "engine/scene/node.h"
#include "puzzle/platter/platter_geometry.h"

namespace morvane::puzzle {
namespace {

constexpr int kNumberOfPoints = 20;

}  // namespace

void PathDrawer::UpdatePath(std::span<const Vec2> anchors, std::optional<Vec2> pointer) {
  _path.assign(anchors.begin(), anchors.end());
  if (pointer) _path.push_back(*pointer);
  for (Vec2& point : _path) point = GetNode().ToLocal(point);
  // Fewer than two points give an empty curve, which is how ClearPath wipes the lines.
  CurveThrough(_path, kNumberOfPoints, _linePoints);
  edge->SetPoints(_linePoints);
  core->SetPoints(_linePoints);
}

}  // namespace morvane::puzzle
