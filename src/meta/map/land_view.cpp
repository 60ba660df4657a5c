#include "meta/map/land_view.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// Below this many screen units to a map unit the coarse shapes are fine enough.
constexpr float kFineFromScale = 0.7f;

}  // namespace

void LandView::OnCreate() {
  const MapData& data = MapData::Get();
  for (int level = 0; level < 2; ++level) {
    for (const LandTile& source : data.land[level]) {
      Tile& tile = _levels[level].emplace_back(Tile{&source, {}});
      const Color color = source.water ? _water : _land;
      tile.vertices.reserve(source.vertices.size());
      for (Vec2 position : source.vertices) tile.vertices.push_back({position, {}, color});
    }
  }
}

Rect LandView::Visible() const {
  const Vec2 half = world::CanvasSize() / 2.f;
  Rect visible{Vec2(1e9f), Vec2(-1e9f)};
  for (Vec2 corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
    const Vec2 local = GetNode().ToLocal(corner);
    visible.min = glm::min(visible.min, local);
    visible.max = glm::max(visible.max, local);
  }
  return visible;
}

void LandView::Draw(DrawList& list, const Rect& /*rect*/) {
  const float scale = GetNode().WorldTransform().ApplyToVector({1, 0}).x;
  const std::vector<Tile>& level = _levels[scale >= kFineFromScale ? 1 : 0];
  const Rect visible = Visible();
  for (const Tile& tile : level) {
    const Rect& bounds = tile.source->bounds;
    if (bounds.max.x < visible.min.x || bounds.min.x > visible.max.x || bounds.max.y < visible.min.y ||
        bounds.min.y > visible.max.y) {
      continue;
    }
    list.AddTriangles(nullptr, tile.vertices, tile.source->indices);
  }
}

}  // namespace morvane::meta
