#include "engine/gfx/batcher.h"

#include "engine/scene/draw_order.h"
#include "engine/scene/graphic.h"

namespace morvane {
namespace {

// A software renderer pays at every pixel for every texture of a batch, so whatever covers more than this share of
// the target goes into a batch with one texture.
constexpr float kLargeShare = 0.06f;
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

float Unit(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
uint8_t ToByte(float value) { return static_cast<uint8_t>(value * UINT8_MAX + 0.5f); }
float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }
float ScaleOf(const Transform& transform) { return std::sqrt(std::abs(transform.Determinant())); }

int SlotOf(const Batch& batch, const Texture* texture) {
  int slot = 0;
  while (slot < batch.textureCount && batch.textures[slot] != texture) ++slot;
  return slot;
}

}  // namespace

void Batcher::Build(const DrawOrder& order, const Transform& view, const Rect& area, int texturesPerBatch) {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _view = view;
  _area = area;
  _texturesPerBatch = std::clamp(texturesPerBatch, 1, Batch::kSlots);

  int writtenMask = DrawItem::kNoMask;
  int writtenDepth = 0;
  for (const DrawItem& item : order.Items()) {
    const Graphic* graphic = item.node->GetGraphic();
    if (!graphic || !graphic->IsEnabled() || graphic->IsMask()) continue;
    const Color tint = graphic->GetColor() * kWhite.WithAlpha(item.alpha);
    if (tint.a <= 0) continue;

    if (item.mask != DrawItem::kNoMask && item.mask != writtenMask) {
      WriteMasks(order, item.mask);
      writtenMask = item.mask;
      writtenDepth = _maskDepth;
    }
    _writesMask = false;
    _maskDepth = item.mask == DrawItem::kNoMask ? 0 : writtenDepth;
    Draw(item, tint);
  }
}

void Batcher::WriteMasks(const DrawOrder& order, int mask) {
  if (mask == DrawItem::kNoMask) {
    _batches.push_back({.clip = _area, .clearsMasks = true});
    _writesMask = true;
    _maskDepth = 0;
    return;
  }
  WriteMasks(order, order.Mask(mask).mask);
  Draw(order.Mask(mask), kWhite);
  ++_maskDepth;
}

void Batcher::Draw(const DrawItem& item, const Color& tint) {
  _transform = _view * item.transform;
  _pixelsPerUnit = ScaleOf(_transform);
  _clip = _view.Bounds(item.clip).Intersection(_area);
  _tint = tint;
  _grey = item.grey;
  if (_pixelsPerUnit > 0 && !_clip.IsEmpty()) item.node->GetGraphic()->Draw(*this, item.rect);
}

void Batcher::AddSprite(const Sprite& sprite, const Rect& rect, const Color& color, const Transform& local,
                        Blend blend) {
  if (sprite) AddQuad(sprite->texture.get(), rect, sprite->uv, local, PaintOf(color, blend));
}

void Batcher::AddGlyph(const GlyphQuad& glyph, const Color& color, const Transform& local) {
  BatchVertex::Paint paint = PaintOf(color, Blend::Normal);
  paint.edge = glyph.edge;
  paint.sharpness = glyph.depth * _pixelsPerUnit * ScaleOf(local);
  AddQuad(glyph.page, glyph.rect, glyph.uv, local, paint);
}

void Batcher::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Transform& local,
                      BatchVertex::Paint paint) {
  const Transform transform = _transform * local;
  const Rect bounds = transform.Bounds(rect);
  if (IsOutOfSight(bounds)) return;

  paint.slot = Reserve(texture, bounds, kQuadIndices.size());
  for (const uint32_t index : kQuadIndices) _indices.push_back(_vertices.size() + index);
  _vertices.emplace_back(transform.Apply(rect.min), uv.min, paint);
  _vertices.emplace_back(transform.Apply({rect.max.x, rect.min.y}), Vec2(uv.max.x, uv.min.y), paint);
  _vertices.emplace_back(transform.Apply(rect.max), uv.max, paint);
  _vertices.emplace_back(transform.Apply({rect.min.x, rect.max.y}), Vec2(uv.min.x, uv.max.y), paint);
}

void Batcher::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                           Blend blend, const Rect* bounds) {
  if (vertices.empty() || indices.empty()) return;
  Rect local{vertices[0].position, vertices[0].position};
  if (bounds) {
    local = *bounds;
  } else {
    for (const Vertex& vertex : vertices) {
      local = {glm::min(local.min, vertex.position), glm::max(local.max, vertex.position)};
    }
  }
  const Rect drawn = _transform.Bounds(local);
  if (IsOutOfSight(drawn)) return;

  const uint8_t slot = Reserve(texture, drawn, indices.size());
  const size_t first = _vertices.size();
  AddIndices(first, indices);
  // A mesh such as the map's land holds thousands of vertices of one or two colours, and a band along its shores
  // alternates between two: the last two colours are remembered, so that each is painted once. The vertices are
  // appended rather than made and then overwritten, which would write each twice, and made in place: a copy of one
  // made first on the stack reads back, in wide loads, what narrow stores have only just written there, and stalls.
  const Transform transform = _transform;
  std::array<Color, 2> painted{vertices[0].color, vertices[0].color};
  std::array<BatchVertex::Paint, 2> paints{PaintOf(painted[0], blend)};
  paints[0].slot = slot;
  paints[1] = paints[0];
  size_t older = 1;
  for (const Vertex& vertex : vertices) {
    size_t which = vertex.color == painted[0] ? 0 : 1;
    if (which == 1 && vertex.color != painted[1]) {
      which = older;
      older = 1 - older;
      painted[which] = vertex.color;
      paints[which] = PaintOf(vertex.color, blend);
      paints[which].slot = slot;
    }
    _vertices.emplace_back(transform.Apply(vertex.position), vertex.uv, paints[which]);
  }
}

void Batcher::AddRibbon(const Ribbon& ribbon) {
  if (ribbon.points.empty() || ribbon.indices.empty()) return;
  const Rect bounds = _transform.Bounds(ribbon.bounds);
  if (IsOutOfSight(bounds)) return;

  const uint8_t slot = Reserve(nullptr, bounds, ribbon.indices.size());
  const size_t first = _vertices.size();
  AddIndices(first, ribbon.indices);
  BatchVertex::Paint near = PaintOf(ribbon.nearColor, Blend::Normal);
  BatchVertex::Paint far = PaintOf(ribbon.farColor, Blend::Normal);
  near.slot = far.slot = slot;
  // Each point is placed once, and its way turned once; both its vertices lie along that. What the loop reads is
  // copied first, as the vertices that it writes might otherwise overlap it and have it read again at each.
  const Transform transform = _transform;
  const float nearReach = ribbon.nearReach;
  const float farReach = ribbon.farReach;
  const std::span<const Vec2> points = ribbon.points;
  if (ribbon.ways.empty()) {
    const Vec2 way = transform.ApplyToVector(ribbon.way);
    for (const Vec2 point : points) {
      const Vec2 at = transform.Apply(point);
      _vertices.emplace_back(at + way * nearReach, Vec2{}, near);
      _vertices.emplace_back(at + way * farReach, Vec2{}, far);
    }
    return;
  }
  const std::span<const Vec2> ways = ribbon.ways;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 at = transform.Apply(points[i]);
    const Vec2 way = transform.ApplyToVector(ways[i]);
    _vertices.emplace_back(at + way * nearReach, Vec2{}, near);
    _vertices.emplace_back(at + way * farReach, Vec2{}, far);
  }
}

void Batcher::AddIndices(size_t first, std::span<const uint16_t> indices) {
  // Grown at once and written in one plain loop, which the compiler widens and offsets many at a time: a mesh of the
  // map holds tens of thousands.
  const size_t at = _indices.size();
  _indices.resize(at + indices.size());
  uint32_t* out = _indices.data() + at;
  const auto offset = static_cast<uint32_t>(first);
  for (size_t i = 0; i < indices.size(); ++i) out[i] = offset + indices[i];
}

BatchVertex::Paint Batcher::PaintOf(const Color& color, Blend blend) const {
  const Color tinted = color * _tint;
  const float alpha = Unit(tinted.a);
  return {.color = {ToByte(Unit(tinted.r) * alpha), ToByte(Unit(tinted.g) * alpha), ToByte(Unit(tinted.b) * alpha),
                    ToByte(blend == Blend::Additive ? 0 : alpha)},
          .grey = _grey};
}

bool Batcher::IsOutOfSight(const Rect& bounds) const { return bounds.Intersection(_clip).IsEmpty(); }

bool Batcher::Accepts(const Batch& batch, const Texture* texture, bool fillsMuch) const {
  if (batch.clearsMasks || batch.clip != _clip) return false;
  if (batch.maskDepth != _maskDepth || batch.writesMask != _writesMask) return false;
  const bool isNew = texture && SlotOf(batch, texture) == batch.textureCount;
  return batch.textureCount + isNew <= (fillsMuch || batch.fillsMuch ? 1 : _texturesPerBatch);
}

uint8_t Batcher::Reserve(const Texture* texture, const Rect& bounds, size_t indexCount) {
  const bool fillsMuch = AreaOf(bounds.Intersection(_clip)) > kLargeShare * AreaOf(_area);
  if (_batches.empty() || !Accepts(_batches.back(), texture, fillsMuch)) {
    _batches.push_back({.clip = _clip,
                        .maskDepth = _maskDepth,
                        .writesMask = _writesMask,
                        .firstIndex = static_cast<uint32_t>(_indices.size())});
  }
  Batch& batch = _batches.back();
  batch.fillsMuch |= fillsMuch;
  batch.indexCount += indexCount;
  if (!texture) return BatchVertex::kNoTexture;
  const int slot = SlotOf(batch, texture);
  if (slot == batch.textureCount) batch.textures[batch.textureCount++] = texture;
  return slot;
}

}  // namespace morvane
