#include "engine/render/texture.h"

#include <chrono>
#include <optional>

#include "engine/core/service.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/gpu/render_target.h"

namespace qv {

namespace {

// A frame paints one texture that may wait, and more only while it has spent less than this on them.
constexpr std::chrono::milliseconds kWaitingPaintPerFrame{8};

struct Allowance {
  std::chrono::steady_clock::duration spent{};
  std::shared_ptr<Texture> clear = Texture::Of(Bitmap(IVec2(1), kClear), {.mipmaps = false});
};

}  // namespace

struct Texture::State {
  IVec2 size;
  std::function<Bitmap()> paint;  // empty for a target
  Sampling sampling;
  GlObject texture;
  std::optional<RenderTarget> target;

  // Leaves it bound to the active unit.
  void Upload() {
    Bitmap picture = paint ? paint() : Bitmap(size);
    target.reset();
    texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    UploadLevel(0, picture);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // Made here rather than by the driver, which without a GPU takes a tenth of a second to prepare the first time.
    for (int level = 1; sampling.mipmaps && picture.Size() != IVec2(1); ++level) {
      picture = picture.Halved();
      UploadLevel(level, picture);
    }
  }

  static void UploadLevel(int level, const Bitmap& picture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.Size().x, picture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Bytes());
  }
};

std::shared_ptr<Texture> Texture::Of(Bitmap bitmap, Sampling sampling) {
  const IVec2 size = bitmap.Size();
  return Painted(
      size, [bitmap = std::move(bitmap)] { return bitmap; }, sampling);
}

std::shared_ptr<Texture> Texture::Painted(IVec2 size, std::function<Bitmap()> paint, Sampling sampling) {
  return std::shared_ptr<Texture>(new Texture(std::make_unique<State>(size, std::move(paint), sampling)));
}

std::shared_ptr<Texture> Texture::Target(IVec2 size) { return Painted(size, nullptr, {.mipmaps = false}); }

Texture::Texture(std::unique_ptr<State> state) : state(std::move(state)) {}

Texture::~Texture() = default;

IVec2 Texture::Size() const { return state->size; }

void Texture::NewFrame() { Service<Allowance>().spent = {}; }

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!state->texture) {
    Allowance& allowance = Service<Allowance>();
    const bool waits = state->sampling.mayWait;
    if (waits && allowance.spent >= kWaitingPaintPerFrame) return allowance.clear->Bind(unit);
    const auto start = std::chrono::steady_clock::now();
    state->Upload();
    if (waits) allowance.spent += std::chrono::steady_clock::now() - start;
  }
  glBindTexture(GL_TEXTURE_2D, state->texture.Name());
}

RenderTarget& Texture::AsTarget() {
  if (!state->texture) state->Upload();
  if (!state->target) state->target = RenderTarget::OfTexture(state->texture, state->size);
  return *state->target;
}

Bitmap Texture::ReadBack() {
  const GlStateGuard guard;
  return AsTarget().Read();
}

}  // namespace qv
