/*
 * Mirrors a toggle by moving a handle and recolouring its track, once at the start and again at
 * each change the toggle reports.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace qv::Dunmarrow {

// Shows a toggle as a handle on a coloured track.
class UISwitch : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<UiRect> handle;
  Ref<Image> background;
  Color onColor{0, 0.7f, 1, 1};
  Color offColor{0.5f, 0.5f, 0.5f, 1};
  Vec2 onPos{20, 0};
  Vec2 offPos{-20, 0};

  void UpdateVisuals(bool isOn) {
    handle->anchoredPosition = isOn ? onPos : offPos;
    background->color = isOn ? onColor : offColor;
  }

 protected:
  NEEDS_WIRING(toggle, handle, background)

  void OnStart() override {
    // The event tells of changes, so the state the toggle starts in has to be drawn here.
    UpdateVisuals(toggle->IsOn());
    toggle->onValueChanged.Subscribe(*this, [this](bool isOn) { UpdateVisuals(isOn); });
  }
};

}  // namespace qv::Dunmarrow
