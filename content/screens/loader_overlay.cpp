/*
 * Registers the loading cover, a canvas with logo, caption and spinner, under the path that
 * SceneLoader names; this must happen before that path is requested.
 */
#include "content/screens/loader_overlay.h"

#include "app/scene_loader.h"
#include "content/ui/screens.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

void BuildOverlay(Object& root) {
  const Widget canvas = AddCanvas(root, Depth::Loader);
  canvas.Add<CanvasGroup>();
  // The SceneLoader component lives on the cover itself.
  canvas.Add<SceneLoader>();
  canvas.Veil(Theme::kGround);
  Logo(canvas).At(Spot::Centre);
  const Widget status = canvas.Row().At(Spot::BottomRight);
  status.Caption(Term("Loading"));
  status.Spinner();
}

}  // namespace

void RegisterLoaderOverlay() {
  Resources::Add<Template>(SceneLoader::kOverlayPath, [] { return Template{"Scene Loader", BuildOverlay}; });
}

}  // namespace qv
