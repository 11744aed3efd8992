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
  std::function<Bitmap(IVec2 pixels)> paint;  // empty for a target
  Sampling sampling;
  bool fits = false;  // see PaintedToFit
  IVec2 wanted;       // by a texture that fits: the most pixels that it has been drawn at, or none yet for all of them
  IVec2 painted;
  GlObject texture;
  std::optional<RenderTarget> target;

  IVec2 Resolution() const { return fits && wanted != IVec2() ? wanted : size; }

  bool Outgrown() const { return texture && glm::any(glm::greaterThan(Resolution(), painted)); }

  // Leaves it bound to the active unit.
  void Upload() {
    painted = Resolution();
    Bitmap picture = paint ? paint(painted) : Bitmap(painted);
    target.reset();
    texture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    UploadLevel(0, picture);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (!sampling.mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // without, Mesa drew some clear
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
  return std::shared_ptr<Texture>(new Texture(std::make_unique<State>(
      size, [paint = std::move(paint)](IVec2) { return paint(); }, sampling)));
}

std::shared_ptr<Texture> Texture::PaintedToFit(IVec2 size, std::function<Bitmap(IVec2 pixels)> paint,
                                               Sampling sampling) {
  sampling.mipmaps = false;
  return std::shared_ptr<Texture>(new Texture(std::make_unique<State>(size, std::move(paint), sampling, true)));
}

std::shared_ptr<Texture> Texture::Target(IVec2 size) {
  return std::shared_ptr<Texture>(new Texture(std::make_unique<State>(size, nullptr, Sampling{.mipmaps = false})));
}

Texture::Texture(std::unique_ptr<State> state) : state(std::move(state)) {}

Texture::~Texture() = default;

IVec2 Texture::Size() const { return state->size; }

IVec2 Texture::Resolution() const { return state->Resolution(); }

void Texture::DrawnAt(Vec2 pixels) {
  if (!state->fits) return;
  const float scale = std::min(1.f, std::max(pixels.x / float(state->size.x), pixels.y / float(state->size.y)));
  const IVec2 needed = glm::clamp(IVec2(glm::ceil(Vec2(state->size) * scale)), IVec2(1), state->size);
  state->wanted = glm::max(state->wanted, needed);
}

void Texture::NewFrame() { Service<Allowance>().spent = {}; }

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!state->texture || state->Outgrown()) {
    Allowance& allowance = Service<Allowance>();
    const bool waits = state->sampling.mayWait;
    if (waits && allowance.spent >= kWaitingPaintPerFrame) {
      if (state->texture) return glBindTexture(GL_TEXTURE_2D, state->texture.Name());  // the smaller one meanwhile
      return allowance.clear->Bind(unit);
    }
    const auto start = std::chrono::steady_clock::now();
    state->Upload();
    if (waits) allowance.spent += std::chrono::steady_clock::now() - start;
  }
  glBindTexture(GL_TEXTURE_2D, state->texture.Name());
}

RenderTarget& Texture::AsTarget() {
  if (!state->texture) state->Upload();
  if (!state->target) state->target = RenderTarget::OfTexture(state->texture, state->painted);
  return *state->target;
}

Bitmap Texture::ReadBack() {
  const GlStateGuard guard;
  return AsTarget().Read();
}

}  // namespace qv
