#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

// For the renderer's own sources only, as it brings in GL.
namespace qv {

GLint GlInteger(GLenum name);
void SetCapability(GLenum capability, bool on);

// Describes one input of the vertex array being made, `offset` bytes into each vertex of the bound buffer. Integers
// arrive scaled to 0..1, or -1..1 if signed.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset);

void CountDraw(int triangles);

// A driver that draws on the processor fills no pixel until it is flushed, and its other threads stand idle while this
// one prepares triangles. Told of each draw, this hands them over in portions. A real GPU is left alone: there a flush
// costs.
void FeedRasteriser(int triangles);

// Puts back, when it ends, all that drawing a scene changes: a picture can then be taken in the middle of another.
class GlStateGuard {
 public:
  GlStateGuard();
  GlStateGuard(const GlStateGuard&) = delete;
  ~GlStateGuard();

 private:
  static constexpr std::array<GLenum, 5> kCapabilities{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                                                       GL_POLYGON_OFFSET_FILL};

  GLint framebuffer = GlInteger(GL_DRAW_FRAMEBUFFER_BINDING);
  GLint program = GlInteger(GL_CURRENT_PROGRAM);
  GLint vertexArray = GlInteger(GL_VERTEX_ARRAY_BINDING);
  GLint arrayBuffer = GlInteger(GL_ARRAY_BUFFER_BINDING);
  GLint uniformBuffer = GlInteger(GL_UNIFORM_BUFFER_BINDING);
  GLint textureUnit = GlInteger(GL_ACTIVE_TEXTURE);
  GLint frontFace = GlInteger(GL_FRONT_FACE);
  GLint depthMask = GlInteger(GL_DEPTH_WRITEMASK);
  std::array<GLint, 4> blend{GlInteger(GL_BLEND_SRC_RGB), GlInteger(GL_BLEND_DST_RGB), GlInteger(GL_BLEND_SRC_ALPHA),
                             GlInteger(GL_BLEND_DST_ALPHA)};
  GLint firstTexture = 0;
  std::array<GLint, 4> viewport{};
  std::array<bool, kCapabilities.size()> enabled{};
};

}  // namespace qv
