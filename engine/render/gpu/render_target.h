#pragma once

#include "engine/render/gpu/gl_object.h"
#include "engine/render/texture.h"

namespace qv {

// Somewhere to draw, with colour, alpha and depth.
class RenderTarget {
 public:
  static RenderTarget Window(IVec2 size);
  static RenderTarget Buffer(IVec2 size, int samples = 0);
  static RenderTarget OfTexture(const GlObject& texture, IVec2 size);

  // The most that the driver has, up to `wanted`.
  static int SupportedSamples(int wanted);

  IVec2 Size() const { return size; }

  int Samples() const { return samples; }

  // False of a window that was given no alpha or too coarse a depth.
  bool CanHoldScene() const;

  void Bind() const;

  // Stretches the picture to fit. One with several samples goes only to a buffer of its own size.
  void CopyTo(const RenderTarget& other) const;

  Bitmap Read() const;

 private:
  RenderTarget(IVec2 size, int samples) : size(size), samples(samples) {}

  void MakeFramebuffer();
  GlObject Attach(unsigned attachment, unsigned format) const;

  IVec2 size;
  int samples;
  GlObject framebuffer;  // empty for the window
  GlObject color;
  GlObject depth;
};

}  // namespace qv
