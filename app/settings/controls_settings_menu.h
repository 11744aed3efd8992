/*
 * Declares the steering page: its widgets, the handlers that turn their changes into saved
 * settings, and static events that tell other code of a new controller type or sensitivity.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

// Names are enough here, as the fields only refer to these types; the source file includes the
// headers that it needs.
class Button;
class InputControlsCustomizationManager;
class Label;
class LayoutGroupForceUpdater;
class Slider;
class TabManager;
class UIAnimatorV2;

namespace VELMORAX::UISystem {
class UIScreen;
}

// The page on which the player chooses how to steer.
class ControlsSettingsMenu : public Component {
 public:
  // Static, so a listener needs no pointer to a page and hears from whichever one changes the
  // setting.
  static inline Event<> OnControllerTypeUpdated;
  static inline Event<> OnSteeringSensitivityUpdatedUpdated;

  Ref<TabManager> controllersTabSelector;
  Ref<Slider> steeringSensitivitySlider;
  Ref<Label> steeringSensitivityValue;
  Ref<Slider> steeringWheelMaxAngleSlider;  // in steps of 10 degrees, from 50
  Ref<Label> steeringWheelMaxAngleValue;
  Ref<Object> steeringWheelMaxAngleView;
  Ref<UIAnimatorV2> steeringWheelMaxAngleViewAnimator;
  Ref<LayoutGroupForceUpdater> mainParentLGFU;
  Ref<Button> customizeUIButton;

  // The garage has neither of these.
  Ref<InputControlsCustomizationManager> inputControlsCustomizationManager;
  Ref<VELMORAX::UISystem::UIScreen> gamePlayScreen;

  void CustomizeControlsClicked();

 protected:
  // The two references that the garage lacks are left out of this list.
  NEEDS_WIRING(controllersTabSelector, steeringSensitivitySlider, steeringSensitivityValue, steeringWheelMaxAngleSlider,
               steeringWheelMaxAngleValue, steeringWheelMaxAngleView, steeringWheelMaxAngleViewAnimator, mainParentLGFU,
               customizeUIButton)
  void OnEnable() override;
  void OnStart() override;

 private:
  void SelectControllerType(int index);
  void SetSensitivity(float value);
  void SetMaxAngle(float steps);
  void ShowAngleView(bool shown);
  void ShowFigures();
};

}  // namespace qv
