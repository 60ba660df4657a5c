#pragma once

#include <cstdint>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/sprite.h"

namespace morvane {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// A letter on a page of distance fields, where a texel says how far it lies from the letter's edge.
struct GlyphQuad {
  const Texture* page = nullptr;
  Rect rect;
  Rect uv;
  float edge = 0;   // The field's value where the ink ends.
  float depth = 0;  // The distance over which the field runs from 0 to 1.
};

enum class Blend { Normal, Additive };

// A band along a line of points, such as a shore: each point gives two vertices, pushed `nearReach` and `farReach`
// local units along its way, in `nearColor` and `farColor`; vertex 2i is point i's near one and 2i + 1 its far one.
// Made from the points as it is drawn, a band that keeps its width on the screen follows a zoom at no cost of its own.
struct Ribbon {
  std::span<const Vec2> points;
  // One for each point; when empty, every point goes `way`.
  std::span<const Vec2> ways;
  Vec2 way{};
  float nearReach = 0;
  float farReach = 0;
  Color nearColor;
  Color farColor;
  std::span<const std::uint16_t> indices;
  // Of the band as drawn, in local units.
  Rect bounds;
};

// What a Graphic draws into, in its node's local space.
class DrawList {
 public:
  // Stretches the whole sprite over `rect`, which `local` places first.
  virtual void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color = kWhite,
                         const Transform& local = {}, Blend blend = Blend::Normal) = 0;
  // Without a texture the triangles take their vertices' colours alone. `bounds`, when known, are the vertices' in
  // local units, which spares looking through them all.
  virtual void AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, Blend blend = Blend::Normal,
                            const Rect* bounds = nullptr) = 0;
  virtual void AddGlyph(const GlyphQuad& glyph, const Color& color, const Transform& local) = 0;
  // Without a texture, blended normally.
  virtual void AddRibbon(const Ribbon& ribbon) = 0;
  // How many pixels of the target one local unit covers.
  virtual float PixelsPerUnit() const = 0;

 protected:
  ~DrawList() = default;
};

}  // namespace morvane
