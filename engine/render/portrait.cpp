#include "engine/render/portrait.h"

#include "engine/render/gpu/gl_state.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/passes/scene_painter.h"

namespace qv {
namespace {

constexpr int kOversampling = 2;  // each way

// Averages blocks of premultiplied pixels into single straight ones.
Bitmap Reduce(const Bitmap& large) {
  Bitmap small(large.Size() / kOversampling);
  for (IVec2 pixel; pixel.y < small.Size().y; ++pixel.y) {
    for (pixel.x = 0; pixel.x < small.Size().x; ++pixel.x) {
      Color sum = kClear;
      for (int i = 0; i < kOversampling * kOversampling; ++i) {
        sum = sum + large.At(pixel * kOversampling + IVec2(i % kOversampling, i / kOversampling));
      }
      const float cover = std::max({sum.r, sum.g, sum.b, sum.a});  // added light has no alpha of its own
      if (cover > 0) small.Set(pixel, sum.Shaded(1 / cover).WithAlpha(cover / (kOversampling * kOversampling)));
    }
  }
  return small;
}

Bitmap Photograph(const Portrait& portrait, IVec2 size) {
  const GlStateGuard guard;
  const RenderTarget film = RenderTarget::Buffer(size * kOversampling);
  film.Bind();
  ScenePainter().PaintPortrait(portrait, film.Size());
  return Reduce(film.Read());
}

}  // namespace

std::shared_ptr<Texture> PortraitTexture(IVec2 size, std::function<Portrait()> compose) {
  return Texture::Painted(size, [size, compose = std::move(compose)] { return Photograph(compose(), size); });
}

}  // namespace qv
