#pragma once

#include <functional>

#include "app/ui/animators/widget_animators.h"
#include "engine/ui/button.h"

namespace qv {

// An on-off switch with a sliding knob. To show a stored value, set `isEnabled` to its opposite and call Switch.
class ToggleSwitch : public Component {
 public:
  bool isEnabled = true;
  Color offBackgroundColor;
  Color onBackgroundColor;
  Ref<Button> button;
  Ref<Image> backgroundImage;
  Ref<Image> knob;
  std::function<void(bool)> onToggle;
  Ref<ImageColorAnimator> toggleBackgroundAnimator;  // these two are taken from the images' objects when not set
  Ref<PositionAnimator> knobPositionAnimator;

  // Does nothing while inactive. The change is immediate, animated or not.
  void Switch(bool notify, bool animate = false);

 protected:
  NEEDS_WIRING(button, backgroundImage, knob)
  void OnStart() override;
};

namespace VELMORAX::UISystem {

// An on-off switch whose look is up to those who listen to it.
class ToggleSwitch : public Component {
 public:
  bool isSwitchON = false;
  Event<> OnSwitchON;  // one of these two is raised on enabling as well
  Event<> OnSwitchOFF;
  std::function<void(bool)> OnSwitchStateChanged;
  Ref<Button> button;  // its own object's when not set

  void SetSwitchOn(bool on, bool notifyChange);

 protected:
  void OnEnable() override;
};

}  // namespace VELMORAX::UISystem
}  // namespace qv
