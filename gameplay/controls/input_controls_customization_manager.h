/*
 * Declares the layout editor's wiring, its selection and the handlers of its buttons and sliders.
 * At most one item is active at a time, and the sliders are usable only while there is one. The
 * item list is empty until OnStart, which then applies whatever mode has been set by that time.
 */
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace qv {

class CanvasGroup;
class InputControlsItem;
class Label;
class Slider;
class UIAnimatorV2;
class UiRect;

namespace VELMORAX::UISystem {
class UIScreen;
}

// The editor in which the player moves, sizes and fades the driving controls below it.
class InputControlsCustomizationManager : public Component {
 public:
  Ref<UIAnimatorV2> controlsPanelAnimator;  // animation 0 brings the tool panel in, 1 closes it, 2 opens it
  Ref<Slider> scaleSlider;
  Ref<Label> scaleValue;
  Ref<CanvasGroup> scaleCG;
  Ref<Slider> alphaSlider;
  Ref<Label> alphaValue;
  Ref<CanvasGroup> alphaCG;
  std::vector<Ref<UiRect>> forbiddenAreas;
  Ref<UiRect> mainCanvasRect;
  Ref<Object> customizationView;
  Ref<Object> customizationViewContent;
  Ref<VELMORAX::UISystem::UIScreen> pauseScreen;
  Color activeItemColor = Color::Hex(0x75FF69);

  // To be changed through SetCustomizationMode, as writing the field alone updates neither the
  // items nor the views.
  bool enableCustomizationMode = false;
  std::vector<Ref<InputControlsItem>> inputControlsItems;  // found when it starts

  void SetCustomizationMode(bool enable);
  void SetActiveItem(InputControlsItem& item);
  void ResetActiveItem();

  void SaveButtonClicked();
  void ResetButtonClicked();
  void GoBackButtonClicked();
  void OnControlPanelOpenCloseButtonClicked();

 protected:
  NEEDS_WIRING(controlsPanelAnimator, scaleSlider, scaleValue, scaleCG, alphaSlider, alphaValue, alphaCG,
               mainCanvasRect, customizationView, customizationViewContent)

  void OnEnable() override { ResetActiveItem(); }

  void OnStart() override;

 private:
  void SetUpItems();
  void EnableSliders(bool enable);
  void OnScaleChanged(float value);
  void OnAlphaChanged(float value);

  // Null while nothing is selected.
  Ref<InputControlsItem> activeItem;
  // Decides which animation the panel's button plays next, and flips with each click.
  bool isControlsPanelOpen = true;
};

}  // namespace qv
