/*
 * Runs a frame: cameras that draw into textures come first, so that the main view can show this
 * frame's pictures, then the main camera, then the overlay. DrawWorld goes through extra buffers
 * when the settings or the screen call for them. The painter and those buffers are kept from frame
 * to frame.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/gl_state.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/passes/scene_painter.h"
#include "engine/render/roster.h"

namespace qv::Renderer {
namespace {

constexpr float kLeastScale = 0.1f;
constexpr float kGreatestScale = 2;
constexpr int kBestTextureQuality = 1;  // a mirror is small, and draws the world a second time

struct State {
  Options options;
  Statistics counted;
  Event<IVec2> onOverlay;
};

struct Stages {
  ScenePainter painter;
  std::optional<RenderTarget> multisampled;
  std::optional<RenderTarget> scaled;
};

// Makes, remakes or frees a buffer as the settings come to need it.
void Provide(std::optional<RenderTarget>& buffer, bool needed, IVec2 size, int samples) {
  // Frees the memory as soon as the setting is turned off.
  if (!needed) return buffer.reset();
  // Any change of size or sample count remakes the buffer; otherwise last frame's is used again.
  if (!buffer || buffer->Size() != size || buffer->Samples() != samples) buffer = RenderTarget::Buffer(size, samples);
}

void DrawIntoTextures(ScenePainter& painter) {
  // A setting of 3 is held to 1, while 0 stays 0.
  const Quality& quality = Quality::OfLevel(std::min(Settings().quality, kBestTextureQuality));
  for (const Camera* camera : Roster<Camera>::Members()) {
    // A camera may fill both a depth texture and a target, each with a view of that texture's
    // size.
    if (camera->depthTexture) {
      camera->depthTexture->AsTarget().Bind();
      painter.PaintDepth(camera->ViewAt(camera->depthTexture->Size()), quality);
    }
    if (!camera->target) continue;
    camera->target->AsTarget().Bind();
    painter.PaintWorld(camera->ViewAt(camera->target->Size()), quality);
  }
}

void DrawWorld(const Camera& camera, const RenderTarget& screen, Stages& stages) {
  const Options& options = Settings();
  const float scale = std::clamp(options.scale, kLeastScale, kGreatestScale);
  // Adding a half rounds to the nearest pixel: 1001 at scale 0.5 becomes 501. The least size of 1
  // keeps a tiny window from asking for an empty buffer.
  const IVec2 size = glm::max(IVec2(Vec2(screen.Size()) * scale + 0.5f), 1);
  const int samples = RenderTarget::SupportedSamples(options.samples);
  Provide(stages.multisampled, samples > 0, size, samples);
  // Multisampling needs this buffer too, even at full size, because the samples are resolved into
  // it.
  Provide(stages.scaled, samples > 0 || size != screen.Size() || !screen.CanHoldScene(), size, 0);

  (stages.multisampled ? *stages.multisampled : stages.scaled ? *stages.scaled : screen).Bind();
  stages.painter.PaintWorld(camera.ViewAt(size), Quality::OfLevel(options.quality));
  // Two steps, since GL ES can't resolve samples and change the size in one copy. The first is
  // between equal sizes; the second scales.
  if (stages.multisampled) stages.multisampled->CopyTo(*stages.scaled);
  if (stages.scaled) stages.scaled->CopyTo(screen);
}

void ClearToBlack(const RenderTarget& screen) {
  screen.Bind();
  // A scissor left on would limit the clear to its box.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Options& Settings() { return Service<State>().options; }

Event<IVec2>& OnOverlay() { return Service<State>().onOverlay; }

Statistics& Counted() { return Service<State>().counted; }

void DrawFrame(Texture* target) {
  Counted() = {};
  Texture::NewFrame();
  Stages& stages = Service<Stages>();
  DrawIntoTextures(stages.painter);

  // Kept as a local because `screen` may refer to it until the end of the frame.
  const RenderTarget window = RenderTarget::Window(App().screenSize);
  const RenderTarget& screen = target ? target->AsTarget() : window;
  if (const Camera* camera = Camera::Main()) {
    DrawWorld(*camera, screen, stages);
  } else {
    ClearToBlack(screen);
  }
  // Bound again, as the passes above may have left another target in place. The overlay is raised
  // even when there is no camera.
  screen.Bind();
  OnOverlay().Raise(screen.Size());
}

}  // namespace qv::Renderer
