#pragma once

#include <array>
#include <vector>

#include "engine/gfx/draw_list.h"

namespace morvane {

class DrawOrder;
struct DrawItem;

// A vertex as the shader reads it.
struct BatchVertex {
  static constexpr uint8_t kNoTexture = UINT8_MAX;

  // How the texture is read and coloured; the same for a whole quad.
  struct Paint {
    std::array<uint8_t, 4> color{};  // Premultiplied; additive light has no alpha.
    uint8_t slot = kNoTexture;
    uint8_t grey = 0;
    float edge = 0;
    float sharpness = 0;  // Pixels for the whole depth of a distance field; zero for a picture.
  };

  Vec2 position;  // In the target's pixels, from its lower left corner.
  Vec2 uv;
  Paint paint;
};

// One draw call.
struct Batch {
  static constexpr int kSlots = 4;

  Rect clip;
  int maskDepth = 0;         // It shows only where this many masks overlap.
  bool writesMask = false;   // It adds a mask to those instead of showing.
  bool clearsMasks = false;  // The masks so far are wiped first.
  bool fillsMuch = false;
  int textureCount = 0;
  std::array<const Texture*, kSlots> textures{};
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// Turns a frame's graphics into triangles in as few batches as their order allows, without touching GL. It allocates
// nothing once it has grown to the scene's size.
class Batcher final : public DrawList {
 public:
  // Starts afresh and draws every graphic in `order`. `view` takes world space to pixels, of which `area` is drawn. A
  // batch reads at most `texturesPerBatch` textures.
  void Build(const DrawOrder& order, const Transform& view, const Rect& area, int texturesPerBatch = Batch::kSlots);

  std::span<const BatchVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }

  void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color, const Transform& local,
                 Blend blend) override;
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    Blend blend, const Rect* bounds) override;
  void AddGlyph(const GlyphQuad& glyph, const Color& color, const Transform& local) override;
  void AddRibbon(const Ribbon& ribbon) override;
  float PixelsPerUnit() const override { return _pixelsPerUnit; }

 private:
  void Draw(const DrawItem& item, const Color& tint);
  void WriteMasks(const DrawOrder& order, int mask);
  void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Transform& local,
               BatchVertex::Paint paint);
  // The indices of a mesh whose vertices start at `first`.
  void AddIndices(size_t first, std::span<const uint16_t> indices);
  BatchVertex::Paint PaintOf(const Color& color, Blend blend) const;
  bool IsOutOfSight(const Rect& bounds) const;
  bool Accepts(const Batch& batch, const Texture* texture, bool fillsMuch) const;
  // Counts the indices into the batch that can take them, and gives the texture's slot there.
  uint8_t Reserve(const Texture* texture, const Rect& bounds, size_t indexCount);

  std::vector<BatchVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;

  Transform _view;
  Rect _area;
  int _texturesPerBatch = Batch::kSlots;
  // Of the graphic that is being drawn.
  Transform _transform;
  float _pixelsPerUnit = 1;
  Color _tint;
  bool _grey = false;
  Rect _clip;
  int _maskDepth = 0;
  bool _writesMask = false;
};

}  // namespace morvane
