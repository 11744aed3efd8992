/*
 * Shows and hides a panel with paired animations. One flag, set in either direction and cleared by
 * a finishing callback, makes OpenMenu and CloseMenu return at once while an animation runs. A
 * screen chosen for afterwards opens when the closing ends.
 */
#include "app/settings/additional_settings.h"

#include "app/ui/ui_manager.h"

namespace qv {

void AdditionalSettings::OpenMenu() {
  if (std::exchange(isViewBeingAnimated, true)) return;
  SetShown(true);
  contentHolderAnimator->AnimateIn();
  backgroundAnimator->AnimateIn([this] { isViewBeingAnimated = false; });
}

void AdditionalSettings::CloseMenu() {
  if (std::exchange(isViewBeingAnimated, true)) return;
  backgroundAnimator->AnimateOut();
  contentHolderAnimator->AnimateOut([this] {
    SetShown(false);
    isViewBeingAnimated = false;
    // Emptied as it is used, so that the next plain close does not open the same screen again.
    if (screenToOpen) UIManager::Instance()->OpenScreen(std::exchange(screenToOpen, nullptr));
  });
}

void AdditionalSettings::CloseAndOpenScreen(UIScreen* screen) {
  // Stored first, because the closing callback reads it.
  screenToOpen = screen;
  CloseMenu();
}

void AdditionalSettings::SetShown(bool shown) {
  if (auto* canvas = Owner().Get<Canvas>()) canvas->SetEnabled(shown);
  Owner().SetActive(shown);
}

}  // namespace qv
