/*
 * Replaces the scene under a fading overlay. A request makes a fresh overlay that survives the
 * load, fades in, resets the clock and the sound, waits, and then loads. The change of active
 * scene starts the reveal, which fades the overlay out and destroys it.
 */
#include "app/scene_loader.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "packages/tween/tween.h"
#include "services/analytics.h"

namespace qv {

void SceneLoader::LoadScene(int sceneIndex) {
  // Both checks come before the old overlay is dismissed, so a bad request leaves a load under way
  // untouched.
  const auto original = Resources::Load<Template>(kOverlayPath);
  if (!original) return Log::Error("[SceneLoader] Missing template at Resources/{}.", kOverlayPath);
  if (!Scenes::IsRegistered(sceneIndex)) return Log::Error("[SceneLoader] No scene has build index {}.", sceneIndex);

  if (instance) instance->Dismiss();
  Object& overlay = Instantiate(*original);
  Scenes::KeepAcrossLoads(overlay);
  overlay.SetActive(true);
  instance = overlay.Get<SceneLoader>();
  instance->sceneIndex = sceneIndex;
  instance->StartRoutine(instance->Load());
}

Routine SceneLoader::Load() {
  canvasGroup = Owner().Get<CanvasGroup>();
  canvasGroup->alpha = 0;
  canvasGroup->blocksRaycasts = true;
  Fade(1, fadeInDuration);

  // A paused or muted scene would otherwise pass its state on to the next one.
  Clock::SetScale(1);
  Audio::SetListenerVolume(1);
  Audio::SetListenerPaused(false);
  // Longer than the 0.5 s fade, so the screen has been covered for about a second when the load
  // begins.
  co_await RealSeconds(loadDelay);

  // Not any earlier: a load that an overlay before this one asked for must not be taken for ours.
  WhileEnabled(Scenes::OnActiveChanged(), [this](Scene& scene) {
    AnalyticsManager::LogEvent_SceneLoaded(scene.Name());
    StartRoutine(Reveal());
  });
  Scenes::Load(sceneIndex);
}

Routine SceneLoader::Reveal() {
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  canvasGroup->blocksRaycasts = canvasGroup->interactable = false;
  Fade(0, fadeOutDuration);
  co_await RealSeconds(fadeOutDuration);
  Dismiss();
}

void SceneLoader::Fade(float to, float seconds) {
  Tweens::StopAll(*canvasGroup);
  Tweens::Alpha(*canvasGroup, to, seconds).With(Ease::InOutCirc).InRealTime();
}

void SceneLoader::Dismiss() {
  // An overlay that has been replaced must not clear its successor's place.
  if (instance == this) instance = nullptr;
  Owner().Destroy();
  Owner().SetActive(false);
}

}  // namespace qv
