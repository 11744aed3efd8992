#include "engine/render/portrait.h"

#include "engine/render/gpu/gl_state.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/passes/scene_painter.h"

namespace qv {
namespace {

constexpr int kOversampling = 2;  // each way: a filtered copy averages exactly that many

// From premultiplied pixels to straight ones.
Bitmap Straightened(Bitmap picture) {
  for (IVec2 pixel; pixel.y < picture.Size().y; ++pixel.y) {
    for (pixel.x = 0; pixel.x < picture.Size().x; ++pixel.x) {
      const Color color = picture.At(pixel);
      const float cover = std::max({color.r, color.g, color.b, color.a});  // added light has no alpha of its own
      if (cover > 0 && color.a < 1) picture.Set(pixel, color.Shaded(1 / cover).WithAlpha(cover));
    }
  }
  return picture;
}

Bitmap Photograph(const Portrait& portrait, IVec2 size) {
  const GlStateGuard guard;
  const RenderTarget film = RenderTarget::Buffer(size * kOversampling);
  film.Bind();
  ScenePainter().PaintPortrait(portrait, film.Size());
  const RenderTarget print = RenderTarget::Buffer(size);
  film.CopyTo(print);
  return Straightened(print.Read());
}

}  // namespace

std::shared_ptr<Texture> PortraitTexture(IVec2 size, std::function<Portrait()> compose) {
  return Texture::PaintedToFit(
      size, [compose = std::move(compose)](IVec2 pixels) { return Photograph(compose(), pixels); }, {.mayWait = true});
}

}  // namespace qv
