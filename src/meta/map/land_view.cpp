#include "meta/map/land_view.h"

#include <array>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "meta/map/coast.h"
#include "meta/map/land_tint.h"
#include "meta/map/map_data.h"

namespace morvane::meta {
namespace {

// Below this many screen units to a map unit the coarse shapes are fine enough.
constexpr float kFineFromScale = 0.7f;
// The longest edge of the land's triangles, in map units: two degrees, short enough for a desert's edge to fade.
constexpr float kLongestEdge = 40;

float ScaleOf(const Node& node) { return node.WorldTransform().ApplyToVector({1, 0}).x; }

int LevelAt(float scale) { return scale >= kFineFromScale ? 1 : 0; }

// The map's rectangle that the screen shows now.
Rect Visible(const Node& node) {
  const Vec2 half = world::CanvasSize() / 2.f;
  Rect visible{Vec2(1e9f), Vec2(-1e9f)};
  for (Vec2 corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
    const Vec2 local = node.ToLocal(corner);
    visible.min = glm::min(visible.min, local);
    visible.max = glm::max(visible.max, local);
  }
  return visible;
}

bool Meets(const Rect& a, const Rect& b) {
  return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.y >= b.min.y && a.min.y <= b.max.y;
}

// Found once for both levels, and shared by every band.
const std::array<std::vector<CoastTile>, 2>& Coasts() {
  static const std::array<std::vector<CoastTile>, 2> coasts{FindCoasts(MapData::Get().land[0]),
                                                            FindCoasts(MapData::Get().land[1])};
  return coasts;
}

}  // namespace

void LandView::OnCreate() {
  const MapData& data = MapData::Get();
  for (int level = 0; level < 2; ++level) {
    for (const LandTile& source : data.land[level]) {
      Tile& tile = _levels[level].emplace_back(Tile{&source, {}, {}, {}});
      // Those of its vertices, so that the batcher need not look through them in every frame.
      Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
      for (Vec2 position : source.vertices) bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
      _bounds[level].push_back(bounds);
      std::vector<Vec2> positions = source.vertices;
      tile.indices = source.water ? source.indices : Subdivide(positions, source.indices, kLongestEdge);
      const auto colorAt = [&](Vec2 position) { return source.water ? _water : LandColor(position, _land, _sand); };
      tile.vertices.reserve(positions.size());
      for (Vec2 position : positions) tile.vertices.push_back({position, {}, colorAt(position)});
      if (!_pattern.texture || source.water) continue;
      tile.patterned.reserve(positions.size());
      // v runs down the picture, y up the map. The pattern is the grain over white, in the land's colour here.
      for (Vec2 position : positions) {
        tile.patterned.push_back({position, Vec2(position.x, -position.y) / _pattern.size, colorAt(position)});
      }
    }
  }
}

void LandView::Draw(DrawList& list, const Rect& /*rect*/) {
  const Rect visible = Visible(GetNode());
  const float scale = ScaleOf(GetNode());
  const bool patterned = _pattern.texture && scale >= _pattern.fromScale;
  const int level = LevelAt(scale);
  for (size_t i = 0; i < _bounds[level].size(); ++i) {
    if (!Meets(_bounds[level][i], visible)) continue;
    const Tile& tile = _levels[level][i];
    const Rect& bounds = _bounds[level][i];
    if (patterned && !tile.patterned.empty()) {
      list.AddTriangles(_pattern.texture.get(), tile.patterned, tile.indices, Blend::Normal, &bounds);
    } else {
      list.AddTriangles(nullptr, tile.vertices, tile.indices, Blend::Normal, &bounds);
    }
  }
}

void CoastView::OnCreate() {
  for (int level = 0; level < 2; ++level) {
    for (const CoastTile& source : Coasts()[level]) {
      if (source.lake && !_band.withLakes) continue;
      Tile& tile = _levels[level].emplace_back(Tile{&source, {}});
      _bounds[level].push_back(source.bounds);
      // Two triangles for each edge, from its near side to its far one.
      tile.indices.reserve(source.edges.size() * 3);
      for (size_t e = 0; e + 1 < source.edges.size(); e += 2) {
        const auto a = static_cast<std::uint16_t>(2 * source.edges[e]);
        const auto b = static_cast<std::uint16_t>(2 * source.edges[e + 1]);
        tile.indices.insert(tile.indices.end(),
                            {a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), a,
                             static_cast<std::uint16_t>(b + 1), b});
      }
    }
  }
}

void CoastView::Draw(DrawList& list, const Rect& /*rect*/) {
  const float scale = ScaleOf(GetNode());
  if (scale <= 0) return;
  const float reach = std::max(std::abs(_band.from), std::abs(_band.to)) / scale;
  const Rect visible = Visible(GetNode()).Grown(Vec2(reach));
  const int level = LevelAt(scale);
  const bool isShadow = _band.way != Vec2{};
  // The band's width is kept on the screen by its reach in map units, so the zoom changes nothing that is kept here.
  for (size_t i = 0; i < _bounds[level].size(); ++i) {
    if (!Meets(_bounds[level][i], visible)) continue;
    const Tile& tile = _levels[level][i];
    const CoastTile& source = *tile.source;
    list.AddRibbon({.points = source.points,
                    .ways = isShadow ? std::span<const Vec2>{} : std::span<const Vec2>{source.seaward},
                    .way = _band.way,
                    .nearReach = _band.from / scale,
                    .farReach = _band.to / scale,
                    .nearColor = _band.fromColor,
                    .farColor = _band.toColor,
                    .indices = tile.indices,
                    .bounds = source.bounds.Grown(Vec2(reach))});
  }
}

}  // namespace morvane::meta
