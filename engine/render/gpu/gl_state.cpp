/*
 * Small helpers over GL's global state, the counting of draws, and a guard that saves the state on
 * construction and restores it on destruction.
 */
#include "engine/render/gpu/gl_state.h"

#include "engine/render/renderer.h"

namespace qv {

GLint GlInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // Any type but float is normalised, so an unsigned byte of 255 arrives as 1. The offset travels
  // as a pointer, as GL expects while a buffer is bound.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void CountDraw(int triangles) {
  Renderer::Statistics& counted = Renderer::Counted();
  ++counted.drawCalls;
  counted.triangles += triangles;
}

void FeedRasteriser(int triangles) {
  constexpr int kPortion = 4000;
  // Asked once, at the first call, which therefore needs a current context.
  static const bool inSoftware =
      std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
  static int waiting = 0;
  // Three draws of 1500 triangles reach 4500, so the third flushes and the count starts again.
  if (!inSoftware || (waiting += triangles) < kPortion) return;
  waiting = 0;
  glFlush();
}

GlStateGuard::GlStateGuard() {
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  for (size_t i = 0; i < kCapabilities.size(); ++i) enabled[i] = glIsEnabled(kCapabilities[i]);
  // The texture binding is read from the active unit, so unit 0 is selected first. The caller's
  // unit was already saved by the member initialisers, which run before this body.
  glActiveTexture(GL_TEXTURE0);
  firstTexture = GlInteger(GL_TEXTURE_BINDING_2D);
}

GlStateGuard::~GlStateGuard() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, firstTexture);
  // Comes after unit 0 has its texture back, or that texture would land on the caller's unit.
  glActiveTexture(textureUnit);
  glFrontFace(frontFace);
  glDepthMask(GLboolean(depthMask));
  glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
  for (size_t i = 0; i < kCapabilities.size(); ++i) SetCapability(kCapabilities[i], enabled[i]);
}

}  // namespace qv
