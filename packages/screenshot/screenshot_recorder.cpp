/*
 * Turns a request for a picture into a PNG in two steps. Capture() only notes the object and the
 * name; the next overlay event while the component is enabled composes a portrait as seen from the
 * camera beside it, reads the pixels back and writes them. There is room for one request, so a
 * second Capture() before that event replaces the first.
 */
#include "packages/screenshot/screenshot_recorder.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"

namespace qv {
namespace {

Portrait Compose(Object& subject, const Camera& camera) {
  const Object& eye = camera.Owner();
  Portrait portrait{.eye = eye.Position(), .lookAt = eye.Position() + eye.Forward(), .fieldOfView = camera.fieldOfView};
  if (const Environment* environment = Environment::Current()) portrait.atmosphere = environment->atmosphere;
  for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>(Search::Active)) {
    if (!renderer->Enabled() || renderer->visibleFrom > 0) continue;
    // Each slot becomes a piece of its own, placed by the world matrix of this moment, so the
    // picture shows the pose at drawing time and not at the time of the request.
    for (const auto& [mesh, material] : renderer->slots) {
      portrait.pieces.push_back({mesh, material, renderer->Owner().WorldMatrix(), renderer->lamps});
    }
  }
  return portrait;
}

}  // namespace

void ScreenshotRecorder::Capture(Object& object, std::string name) {
  subject = object;
  pictureName = std::move(name);
}

void ScreenshotRecorder::OnEnable() {
  WhileEnabled(Renderer::OnOverlay(), [this](IVec2) {
    if (subject) Develop();
  });
}

void ScreenshotRecorder::Develop() {
  // The exchange empties the subject before anything can fail, so a picture that cannot be written
  // is not tried again every frame.
  Portrait portrait = Compose(*std::exchange(subject, nullptr), *Ref(Owner().Get<Camera>()));
  const std::filesystem::path file = App().dataFolder / "pictures" / (pictureName + ".png");
  std::error_code unmade;  // then the writing fails too
  std::filesystem::create_directories(file.parent_path(), unmade);
  if (PortraitTexture(size, [&] { return portrait; })->ReadBack().WritePng(file)) {
    Log::Info("[ScreenshotRecorder] Wrote {}", file.string());
  } else {
    Log::Error("[ScreenshotRecorder] {} cannot be written", file.string());
  }
}

}  // namespace qv
