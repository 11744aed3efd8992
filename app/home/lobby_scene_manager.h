#pragma once

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "packages/tween/tween.h"

namespace qv {

class MoreOptionsMenuManager;

// A menu of four separate canvases, which it fades between. The home scene has the screen manager instead.
class LobbySceneManager : public Component {
 public:
  static inline Ref<LobbySceneManager> instance;

  Ref<MoreOptionsMenuManager> moreOptionsMenuManager;

  // Each is beside its canvas.
  Ref<CanvasGroup> mainSceneCanvasGroup;
  Ref<CanvasGroup> carSelectionCanvasGroup;
  Ref<CanvasGroup> settingsCanvasGroup;
  Ref<CanvasGroup> gameModeSelectionCanvasGroup;

  void OpenMainScene() { ShowAlone(*mainSceneCanvasGroup); }

  void CarSelectionClicked() { ShowAlone(*carSelectionCanvasGroup); }

  void OpenGameModeSelectionMenu() { ShowAlone(*gameModeSelectionCanvasGroup); }

  void OpenSettings();

  void CloseSettings() { OpenMainScene(); }

  void MoreOptionsMenuButtonClicked();

 protected:
  NEEDS_WIRING(moreOptionsMenuManager, mainSceneCanvasGroup, carSelectionCanvasGroup, settingsCanvasGroup,
               gameModeSelectionCanvasGroup)

  void OnCreate() override;

  void OnStart() override { StartRoutine(RefreshMainCanvas()); }

 private:
  Routine RefreshMainCanvas();
  void SwitchOffAllBut(const CanvasGroup& kept);
  void ShowAlone(CanvasGroup& group);

  Tween settingsFade;
};

}  // namespace qv
