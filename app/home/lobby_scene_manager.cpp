/*
 * Shows one of four canvases and fades in the one asked for. The main, car and mode canvases go
 * through ShowAlone, which switches the others off at once. Settings fade in over the main canvas
 * instead, which goes off only when that fade is complete.
 */
#include "app/home/lobby_scene_manager.h"

#include "app/home/more_options_menu_manager.h"
#include "engine/host/application.h"

namespace qv {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeSeconds = 0.2f;

void Switch(const CanvasGroup& group, bool on) {
  group.Owner().Get<Canvas>()->SetEnabled(on);
  group.Owner().SetActive(on);
}

Tween FadeIn(CanvasGroup& group) {
  Switch(group, true);
  // An unfinished fade on the same group would go on changing alpha against the new one.
  Tweens::StopAll(group);
  group.alpha = 0;
  return Tweens::Alpha(group, 1, kFadeSeconds).With(Ease::InOutCubic).InRealTime();
}

}  // namespace

void LobbySceneManager::OpenSettings() {
  settingsFade = FadeIn(*settingsCanvasGroup).OnComplete(*this, [this] { Switch(*mainSceneCanvasGroup, false); });
}

void LobbySceneManager::MoreOptionsMenuButtonClicked() { moreOptionsMenuManager->ToggleVisibility(); }

void LobbySceneManager::OnCreate() {
  App().targetFrameRate = kFrameRate;
  instance = this;
  SwitchOffAllBut(*mainSceneCanvasGroup);
  Switch(*mainSceneCanvasGroup, true);
}

// Takes the main canvas object off at the end of one frame and puts it back at the end of the
// next. Its Canvas component stays enabled throughout.
Routine LobbySceneManager::RefreshMainCanvas() {
  co_await EndOfFrame();
  mainSceneCanvasGroup->Owner().SetActive(false);
  co_await NextFrame();
  co_await EndOfFrame();
  mainSceneCanvasGroup->Owner().SetActive(true);
}

void LobbySceneManager::SwitchOffAllBut(const CanvasGroup& kept) {
  for (const CanvasGroup* group :
       {mainSceneCanvasGroup, carSelectionCanvasGroup, settingsCanvasGroup, gameModeSelectionCanvasGroup}) {
    // Matched by address, so the kept group must be one of the four members; it is left as it was.
    if (group != &kept) Switch(*group, false);
  }
}

void LobbySceneManager::ShowAlone(CanvasGroup& group) {
  settingsFade.Stop();  // or its end would switch the main canvas off again
  SwitchOffAllBut(group);
  FadeIn(group);
}

}  // namespace qv
