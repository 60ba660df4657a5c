#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace morvane {

class Batcher;
struct Batch;

// Draws batches into the framebuffer that is bound. It must not outlive the GL context that it was made in.
class GlPainter {
 public:
  GlPainter();
  ~GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  // Gives the number of draw calls made.
  int Paint(const Batcher& batcher, Vec2 pixels, const Color& background);

 private:
  enum Shader { OneTexture, ManyTextures, Mask, ShaderCount };
  struct Program {
    unsigned id = 0;
    int pixels = -1;
  };

  // Compiles it on first use.
  void Use(Shader shader, Vec2 pixels);
  void Draw(const Batch& batch, Vec2 pixels);

  std::array<Program, ShaderCount> _programs;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
};

}  // namespace morvane
