#include "engine/gfx/renderer.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/gl_painter.h"
#include "engine/gfx/texture_state.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"

namespace morvane::renderer {
namespace {

// Shows beside the canvas in a window of another shape.
constexpr Color kBackdrop = Color::Hex(0x000000);

struct Pipeline {
  DrawOrder order;
  Batcher batcher;
  GlPainter painter;
  // The context's very first frame reads one texture a batch. The shader that reads several would otherwise be built
  // before anything is on screen, and a driver that draws in software takes longer to build it than to make the few
  // more draw calls; the next frames build it.
  bool drewFrame = false;
};

// Made by the first drawing and deleted by Shutdown, never at exit, when the context is gone.
Pipeline* pipeline = nullptr;
int drawCalls = 0;

// While it lives, drawing goes into it instead of the window.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) : _width(width), _height(height) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _color = Attach(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    _stencil = Attach(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  }
  ~OffscreenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _previous);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_stencil);
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  Picture Read() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::Error("The graphics driver cannot draw a picture of {} by {} pixels.", _width, _height);
      return {};
    }
    const size_t rowBytes = _width * 4;
    Picture picture{_width, _height, std::vector<uint8_t>(rowBytes * _height)};
    for (int row = 0; row < _height; ++row) {
      glReadPixels(0, _height - 1 - row, _width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.pixels[row * rowBytes]);
    }
    return picture;
  }

 private:
  GLuint Attach(GLenum format, GLenum attachment) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
  }

  int _width;
  int _height;
  GLint _previous = 0;
  GLuint _framebuffer = 0;
  GLuint _color = 0;
  GLuint _stencil = 0;
};

// Draws `root` so that its rectangle covers `area` of a target of this many pixels. Gives the draw calls made.
int Draw(Node& root, const Rect& area, Vec2 pixels, const Color& background, int texturesPerBatch = Batch::kSlots) {
  if (!pipeline) pipeline = new Pipeline;
  const Rect rect = root.LocalRect();
  const Vec2 scale = area.Size() / rect.Size();
  const Transform view = Transform::From(area.min - rect.min * scale, 0, scale) * root.WorldTransform().Inverse();
  pipeline->order.Collect(root);
  pipeline->batcher.Build(pipeline->order, view, area, texturesPerBatch);
  return pipeline->painter.Paint(pipeline->batcher, pixels, background);
}

}  // namespace

void DrawFrame() {
  const Vec2 pixels = world::GetScreen().pixels;
  const Rect canvas = Rect::Around(pixels / 2.f, world::CanvasSize() * world::PixelsPerUnit());
  if (!pipeline) pipeline = new Pipeline;
  const bool isFirst = !std::exchange(pipeline->drewFrame, true);
  drawCalls = Draw(world::Root(), canvas, pixels, kBackdrop, isFirst ? 1 : Batch::kSlots);
  Texture::State::EndFrame();
}

void Finish() { glFinish(); }

int DrawCalls() { return drawCalls; }

Picture Screenshot() {
  const glm::ivec2 pixels(world::GetScreen().pixels);
  const OffscreenTarget target(pixels.x, pixels.y);
  DrawFrame();
  return target.Read();
}

Picture DrawToPicture(Node& node, int width, int height) {
  if (width <= 0 || height <= 0 || node.LocalRect().IsEmpty()) return {};
  const Vec2 pixels(width, height);
  const OffscreenTarget target(width, height);
  Draw(node, {{0, 0}, pixels}, pixels, kTransparent);
  return target.Read();
}

void Shutdown() {
  Texture::State::ReleaseAll();
  delete std::exchange(pipeline, nullptr);
}

}  // namespace morvane::renderer
