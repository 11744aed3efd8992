/*
 * Fades one screen in and out. The canvas and object are on before a fade-in starts and go off
 * when a fade-out ends. Touches are refused from the start of either fade, and accepted again once
 * a fade-in has finished.
 */
#include "app/ui/ui_screen.h"

namespace qv::VELMORAX::UISystem {

// Runs before each use, so a screen works even before its own OnCreate; references already set are
// kept.
void UIScreen::Initialize() {
  if (!canvas) canvas = Owner().Get<Canvas>();
  if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
  if (!graphicRaycaster) graphicRaycaster = Owner().Get<GraphicRaycaster>();
}

void UIScreen::ShowScreen() {
  Enable();
  // Activation can run code that disables the screen again, and then no fade must start.
  if (isActive) Fade(0, 1, [this] { SetTouchable(true); });
}

void UIScreen::HideScreen(bool immediate) {
  if (immediate) return Disable();
  Fade(1, 0, [this] { Disable(); });
}

void UIScreen::Enable() {
  Initialize();
  canvas->SetEnabled(true);
  isActive = true;
  Owner().SetActive(true);
}

void UIScreen::Disable() {
  Initialize();
  fadeTween.Stop();
  canvas->SetEnabled(false);
  isActive = false;
  Owner().SetActive(false);
}

void UIScreen::Fade(float from, float to, std::function<void()> then) {
  Initialize();
  fadeTween.Stop();
  SetTouchable(false);
  canvasGroup->alpha = from;
  fadeTween = Tweens::Alpha(*canvasGroup, to, screenShowAnimationDuration);
  fadeTween.With(easeType).InRealTime().OnComplete(*this, std::move(then));
}

void UIScreen::SetTouchable(bool touchable) { canvasGroup->interactable = canvasGroup->blocksRaycasts = touchable; }

}  // namespace qv::VELMORAX::UISystem
