#pragma once

#include "engine/ui/canvas.h"
#include "packages/tween/tween.h"

namespace qv {
namespace VELMORAX::UISystem {

// One page of a scene's interface, beside a canvas, a canvas group and a raycaster. Open it through the UIManager.
class UIScreen : public Component {
 public:
  Ease easeType = Ease::OutCubic;  // the manager sets these two
  float screenShowAnimationDuration = 0.5f;
  bool disableGoingBack = false;  // neither from it, nor to it
  bool isActive = false;          // from the start of its fade-in to the end of its fade-out
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<GraphicRaycaster> graphicRaycaster;
  Ref<UIScreen> previousScreen;

  void Initialize();
  void ShowScreen();
  void HideScreen(bool immediate);
  void Enable();
  void Disable();

 protected:
  void OnCreate() override { Initialize(); }

 private:
  void Fade(float from, float to, std::function<void()> then);
  void SetTouchable(bool touchable);

  Tween fadeTween;
};

}  // namespace VELMORAX::UISystem

using VELMORAX::UISystem::UIScreen;

}  // namespace qv
