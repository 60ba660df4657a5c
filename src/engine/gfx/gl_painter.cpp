/*
 * Draws the batches of a Batcher with OpenGL ES 3. Paint clears the target, uploads all vertices
 * and indices at once, announces the textures, and then goes through the batches in order, setting
 * clip and stencil before each draw. Masks live in the stencil buffer as a count per pixel, which
 * mask batches raise and other batches compare with. The constructor leaves its vertex array and
 * buffers bound, and Paint relies on that, for it doesn't bind them again.
 */
#include "engine/gfx/gl_painter.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/texture_state.h"

namespace morvane {
namespace {

// Maps pixels to the range -1 to 1: x = 480 on a target 1920 wide gives 0.25 * 2 - 1 = -0.5.
// `paint` is flat, because a slot number must not be interpolated.
constexpr const char* kVertexShader = R"(
uniform vec2 pixels;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 slotAndGrey;
layout(location = 3) in vec2 edgeAndSharpness;
out vec2 uv;
out vec4 tint;
flat out vec4 paint;

void main() {
  gl_Position = vec4(positionAndUv.xy / pixels * 2.0 - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  tint = color;
  paint = vec4(slotAndGrey, edgeAndSharpness);
})";

// A slot that matches none of the tests, such as kNoTexture, leaves the texel white, so the tint
// alone shows. With a sharpness above zero the red channel is a distance: for edge 0.5 and
// sharpness 8, a value of 0.5 gives half cover and 0.5625 full cover. A mask discards what is less
// than half opaque, so the stencil is raised only under its shape.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D textures[4];
in vec2 uv;
in vec4 tint;
flat in vec4 paint;
out vec4 result;

// Art that is shown at half its baked size still reads its sharpest level.
const float mipmapBias = -0.75;
const vec3 luminance = vec3(0.299, 0.587, 0.114);

void main() {
  vec4 texel = vec4(1.0);
  if (paint.x == 0.0) texel = texture(textures[0], uv, mipmapBias);
#ifndef ONE_TEXTURE
  if (paint.x == 1.0) texel = texture(textures[1], uv, mipmapBias);
  if (paint.x == 2.0) texel = texture(textures[2], uv, mipmapBias);
  if (paint.x == 3.0) texel = texture(textures[3], uv, mipmapBias);
#endif
  if (paint.w > 0.0) texel = vec4(clamp((texel.r - paint.z) * paint.w + 0.5, 0.0, 1.0));
  result = texel * tint;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, luminance)), paint.y);
#ifdef MASK
  if (result.a < 0.5) discard;
#endif
})";
static_assert(Batch::kSlots == 4, "The fragment shader names each slot.");

// By GlPainter::Shader.
constexpr std::array kDefines{"#define ONE_TEXTURE", "", "#define MASK"};

// The version has to be the first line of a shader, so the defines follow it. Deleting the shader
// only marks it: it lives as long as the program holds it. A compile error isn't asked for here;
// it makes the link fail, which Link logs.
void Attach(GLuint program, GLenum kind, const char* defines, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const std::array sources{"#version 300 es\n", defines, source};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(const char* defines) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, defines, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::Error("The graphics driver refused the sprite shader: {}", reason.data());
  }
  // Uniforms can be set only on the program in use, and they stay with it, so the texture units
  // are given just once.
  glUseProgram(program);
  const std::array<GLint, Batch::kSlots> units{0, 1, 2, 3};
  glUniform1iv(glGetUniformLocation(program, "textures"), units.size(), units.data());
  return program;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized, sizeof(BatchVertex), reinterpret_cast<void*>(offset));
}

// Rounds both corners rather than the size, so that clips which share an edge still meet: one from
// 10.4 to 20.6 covers 10 to 21, and its neighbour starts at 21.
void SetClip(const Rect& clip) {
  const glm::ivec2 min(glm::round(clip.min));
  const glm::ivec2 max(glm::round(clip.max));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

// Only pixels whose count equals the depth pass. A mask drawn at depth 1 thus raises 1 to 2 inside
// the outer mask alone, and where its own triangles overlap, the second finds 2 and adds nothing.
// Mask batches leave the colours untouched.
void SetMasking(const Batch& batch) {
  batch.writesMask || batch.maskDepth > 0 ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, batch.maskDepth, UINT8_MAX);
  glStencilOp(GL_KEEP, GL_KEEP, batch.writesMask ? GL_INCR : GL_KEEP);
  const bool shows = !batch.writesMask;
  glColorMask(shows, shows, shows, shows);
}

}  // namespace

GlPainter::GlPainter() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  // Four floats from `position` on take in `uv` too, so these two must stay adjacent, as must slot
  // and grey, and edge and sharpness. Slot and grey aren't normalized: slot 3 arrives as 3.0.
  DescribeAttribute(0, 4, GL_FLOAT, false, offsetof(BatchVertex, position));
  DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, true, offsetof(BatchVertex, paint.color));
  DescribeAttribute(2, 2, GL_UNSIGNED_BYTE, false, offsetof(BatchVertex, paint.slot));
  DescribeAttribute(3, 2, GL_FLOAT, false, offsetof(BatchVertex, paint.edge));
  glEnable(GL_BLEND);
  // For premultiplied colours. Additive paint has alpha 0, so the target keeps its full value and
  // the light is added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

GlPainter::~GlPainter() {
  // A program that was never needed has id 0, which glDeleteProgram ignores.
  for (const Program& program : _programs) glDeleteProgram(program.id);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

int GlPainter::Paint(const Batcher& batcher, Vec2 pixels, const Color& background) {
  glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
  glClearColor(background.r, background.g, background.b, background.a);
  // Must come while the scissor test is off, or only the last clip would be cleared.
  glClear(GL_COLOR_BUFFER_BIT);
  glBufferData(GL_ARRAY_BUFFER, batcher.Vertices().size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, batcher.Indices().size_bytes(), batcher.Indices().data(), GL_STREAM_DRAW);

  for (const Batch& batch : batcher.Batches()) {
    for (int slot = 0; slot < batch.textureCount; ++slot) Texture::State::WillDraw(batch.textures[slot]->GetState());
  }
  Texture::State::ReadAhead();

  int drawCalls = 0;
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batcher.Batches()) {
    SetClip(batch.clip);
    SetMasking(batch);
    if (batch.clearsMasks) {
      // The scissor set above confines this to the batch's clip.
      glClear(GL_STENCIL_BUFFER_BIT);
    } else {
      Draw(batch, pixels);
      ++drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // Turns colour writes back on; after a last batch that wrote a mask, the next frame's clear
  // would otherwise have no effect.
  SetMasking({});
  return drawCalls;
}

void GlPainter::Use(Shader shader, Vec2 pixels) {
  Program& program = _programs[shader];
  // Linked at first use. Each program holds its own `pixels`, so it is set at every use.
  if (program.id == 0) {
    program.id = Link(kDefines[shader]);
    program.pixels = glGetUniformLocation(program.id, "pixels");
  }
  glUseProgram(program.id);
  glUniform2f(program.pixels, pixels.x, pixels.y);
}

void GlPainter::Draw(const Batch& batch, Vec2 pixels) {
  Use(batch.writesMask ? Mask : batch.textureCount > 1 ? ManyTextures : OneTexture, pixels);
  for (int slot = 0; slot < batch.textureCount; ++slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    batch.textures[slot]->GetState().Bind();
  }
  // The offset is in bytes: an index range starting at 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
}

}  // namespace morvane
