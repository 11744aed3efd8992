/*
 * Declares a screen that works on two levels, the categories and then the options of the chosen
 * one, and the small component that marks a category's button. The category travels as a Type
 * through a static event, so whoever raises it needs no reference to the screen. The type, the
 * colour part, the shelf and the active part id are the private state that the update methods
 * share.
 */
#pragma once

#include "app/ui/widgets/option_selector.h"
#include "engine/ui/slider.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/lists/customization_parts_list.h"
#include "garage/screens/customization_shelf.h"
#include "garage/screens/price_tag.h"

namespace qv {

class CarSelectionMenu;
class LocalizedText;

// Changes the look of the car on show. A tapped option is tried on at once; it is kept if it is owned or bought, and
// otherwise dropped on the way back to the categories.
class CarCustomizationScreen : public Component {
 public:
  using Type = VehicleCustomization::Type;
  using ColorPart = VehicleCustomization::Color;

  // Sets one of the suspension's values.
  struct SuspensionSlider {
    Ref<Slider> slider;
    // A pointer to a member, so the same struct serves whichever value a slider stands for:
    // settings.*value reads the float out of a given settings object.
    float SuspensionSettings::*value;
    // Also a pointer to a member. It has to be called on a controller, as in (controller.*set)(x),
    // and must be the setter that matches the value above.
    void (VehicleSuspensionsController::*set)(float);
  };

  static inline Event<Type> OnCustomizationTypeSelected;

  std::vector<VehicleCustomization::Title> titlesTerms;
  std::vector<VehicleCustomization::ColorPartTitle> colorPartsTitleTerms;
  Ref<LocalizedText> screenTitleText;

  Ref<CarSelectionMenu> carSelectionMenu;
  Ref<Object> categoriesContent, optionsContent, colorOptionsContent;
  Ref<Object> licensePlateTextChangeButton, flagsPositionSelectorParent, suspensionSettingsView;
  Ref<Object> windowsOpacitySliderView, bodySmoothnessSliderView, bodyMetallicSliderView, rimSizeSliderView;
  Ref<Slider> windowsOpacitySlider, rimSizeSlider;       // by position in their catalogues
  Ref<Slider> bodySmoothnessSlider, bodyMetallicSlider;  // 0 to 10
  std::vector<SuspensionSlider> suspensionsSliders;
  Ref<OptionSelector> colorPartSelector, flagsPositionSelector;
  Ref<CustomizationPartsList> partsList;
  float defaultListItemWidth = 300;
  float colorsListItemWidth = 200;
  Ref<Object> buyButton;
  PriceTag price;

  // Pitch and yaw.
  Vec3 cameraRotForBodyColors, cameraRotForWindowsColors, cameraRotForRims, cameraRotForWheels, cameraRotForSpoiler,
      cameraRotForNeons, cameraRotForSuspensionSettings, cameraRotForLicensePlate, cameraRotForFlags;

  void OnBuyButtonClicked();
  void ChangeLicensePlateText();
  void ResetSuspension();
  void OnBackButtonPressed();

 protected:
  // The single references are listed here, but the vectors (the two lists of titles and
  // suspensionsSliders) are not, so code that uses those has to cope with an empty one.
  NEEDS_WIRING(screenTitleText, carSelectionMenu, categoriesContent, optionsContent, colorOptionsContent,
               licensePlateTextChangeButton, flagsPositionSelectorParent, suspensionSettingsView,
               windowsOpacitySliderView, bodySmoothnessSliderView, bodyMetallicSliderView, rimSizeSliderView,
               windowsOpacitySlider, rimSizeSlider, bodySmoothnessSlider, bodyMetallicSlider, colorPartSelector,
               flagsPositionSelector, partsList, buyButton, price.priceText, price.coinImage)

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnCustomizationTypeSelectedAction(Type type);
  void ShowCategories();
  void SetupParts();
  void ShowControls();
  void ReadSliders();
  void ReadSuspensionSliders();
  void SetupForFlags();
  void FrameCamera() const;
  void UpdateList();
  void UpdateView();
  void UpdateScreenTitle();

  void OnListItemSelected(const CustomizationParts_ListItem& cell);
  void PartSelected(int index);
  void OnFlagPositionSelected(int index);
  // Takes the slider's position, which stands for a place in the catalogue and not for an opacity.
  void SetWindowsOpacity(float position);
  void SetBodySmoothness(float value);
  void SetBodyMetallic(float value);
  void SetRimsSize(float size);

  // This component sits on the car object, which CarSelectionMenu destroys when it loads another
  // car. A reference taken from one car must therefore not be used for the next.
  Ref<VehicleCustomizationsController> vCC;
  Type currentCustomizationType = Type::None;
  ColorPart currentCustomizationColorPart = ColorPart::Body;
  // Empty until a shelf is put in, so it has to be tested before it is dereferenced.
  std::optional<CustomizationShelf> shelf;
  int activePartID = -1;
};

// On a category's button.
class CustomizationTypeButton : public Component {
 public:
  VehicleCustomization::Type customizationType = VehicleCustomization::Type::None;

 protected:
  void OnEnable() override;
};

}  // namespace qv
