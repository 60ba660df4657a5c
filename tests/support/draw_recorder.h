/*
 * Draws a graphic once, on construction, and keeps the result as plain lists that a test can
 * search. Ribbons are turned into vertices and stored as triangles, so ColorAt finds both; sprites
 * have their own list, and glyphs are dropped.
 */
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"

namespace morvane::test {

// What a graphic draws, in its local space.
struct DrawRecorder final : DrawList {
  struct DrawnSprite {
    Sprite sprite;
    Rect bounds;
    Color color;
  };

  explicit DrawRecorder(Graphic& graphic) { graphic.Draw(*this, graphic.GetNode().LocalRect()); }

  void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color, const Transform& local, Blend) override {
    sprites.push_back({sprite, local.Bounds(rect), color});
  }

  void AddTriangles(const Texture*, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, Blend,
                    const Rect*) override {
    for (size_t i = 0; i < indices.size(); i += 3) {
      triangles.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
  }

  void AddRibbon(const Ribbon& ribbon) override {
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < ribbon.points.size(); ++i) {
      // A ribbon has either one way for all its points or one for each.
      const Vec2 way = ribbon.ways.empty() ? ribbon.way : ribbon.ways[i];
      // Point i gives vertex 2i on the near side and 2i + 1 on the far side, the numbering that
      // the ribbon's indices have to follow.
      vertices.push_back({ribbon.points[i] + way * ribbon.nearReach, {}, ribbon.nearColor});
      vertices.push_back({ribbon.points[i] + way * ribbon.farReach, {}, ribbon.farColor});
    }
    AddTriangles(nullptr, vertices, ribbon.indices, Blend::Normal, nullptr);
  }
  void AddGlyph(const GlyphQuad&, const Color&, const Transform&) override {}
  float PixelsPerUnit() const override { return 1; }

  // The colour of the first triangle over the point.
  Color ColorAt(Vec2 point) const {
    for (const auto& [a, b, c] : triangles) {
      // With the sides from a as axes, the inverse gives the shares of b and c, and a has the
      // rest. Shares of 0.25 and 0.25 make fromA 0.5: half a's colour, half an even mix of b and
      // c.
      const Transform corner{b.position - a.position, c.position - a.position, a.position};
      const Vec2 share = corner.Inverse().Apply(point);
      const float fromA = share.x + share.y;
      if (corner.Determinant() == 0 || share.x < 0 || share.y < 0 || fromA > 1) continue;
      // At corner a both shares are 0, and the test avoids dividing 0 by 0.
      return Mix(a.color, Mix(b.color, c.color, fromA > 0 ? share.y / fromA : 0), fromA);
    }
    return kTransparent;
  }

  std::vector<DrawnSprite> sprites;
  std::vector<std::array<Vertex, 3>> triangles;
};

}  // namespace morvane::test
