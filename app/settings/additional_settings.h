#pragma once

#include "app/ui/animators/widget_animators.h"
#include "app/ui/ui_screen.h"

namespace qv {

// The panel, over any screen, from which the settings' pages are opened. It ignores all requests while it fades in.
class AdditionalSettings : public Component {
 public:
  Ref<FadeAnimator> backgroundAnimator;
  Ref<PositionAnimator> contentHolderAnimator;

  void OpenMenu();
  void CloseMenu();
  void CloseAndOpenScreen(UIScreen* screen);

 protected:
  NEEDS_WIRING(backgroundAnimator, contentHolderAnimator)

 private:
  void SetShown(bool shown);

  bool isViewBeingAnimated = false;
  Ref<UIScreen> screenToOpen;
};

}  // namespace qv
