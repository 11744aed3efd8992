/*
 * Builds framebuffers with their colour and depth storage, and binds, copies and reads them. The
 * window is the target whose framebuffer is empty: its name reads as 0, which is GL's default
 * framebuffer, so the same calls serve both. Making, binding, copying and reading leave GL's
 * framebuffer bindings changed.
 */
#include "engine/render/gpu/render_target.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/gl_state.h"

namespace qv {

RenderTarget RenderTarget::Window(IVec2 size) { return {size, 0}; }

RenderTarget RenderTarget::Buffer(IVec2 size, int samples) {
  RenderTarget target(size, samples);
  // Must precede Attach, which fastens storage to whichever framebuffer is bound.
  target.MakeFramebuffer();
  target.color = target.Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  return target;
}

// The texture stays its owner's; the target owns only the framebuffer and the depth.
RenderTarget RenderTarget::OfTexture(const GlObject& texture, IVec2 size) {
  RenderTarget target(size, 0);
  target.MakeFramebuffer();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  return target;
}

// 0 means no multisampling, also for a wish of 1. Wanting 8 where the driver has 4 gives 4.
int RenderTarget::SupportedSamples(int wanted) { return wanted > 1 ? std::min(wanted, GlInteger(GL_MAX_SAMPLES)) : 0; }

bool RenderTarget::CanHoldScene() const {
  if (framebuffer) return true;
  // The bit depths are those of the bound framebuffer, so the window has to be bound first, and
  // stays so.
  Bind();
  return GlInteger(GL_ALPHA_BITS) >= 8 && GlInteger(GL_DEPTH_BITS) >= 24;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer.Name());
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                    size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  // GL gives the bottom row first, as Bitmap stores it.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes());
  return picture;
}

void RenderTarget::MakeFramebuffer() {
  framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

GlObject RenderTarget::Attach(unsigned attachment, unsigned format) const {
  GlObject storage(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
  return storage;
}

}  // namespace qv
