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

// What a Graphic draws into, in its node's local space.
class DrawList {
 public:
  // Stretches the whole sprite over `rect`, which `local` places first.
  virtual void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color = kWhite,
                         const Transform& local = {}, Blend blend = Blend::Normal) = 0;
  // Without a texture the triangles take their vertices' colours alone.
  virtual void AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, Blend blend = Blend::Normal) = 0;
  virtual void AddGlyph(const GlyphQuad& glyph, const Color& color, const Transform& local) = 0;
  // How many pixels of the target one local unit covers.
  virtual float PixelsPerUnit() const = 0;

 protected:
  ~DrawList() = default;
};

}  // namespace morvane
