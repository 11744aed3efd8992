/*
 * Binds the steering widgets to the stored settings. Enabling the page loads the settings and
 * fills the sliders without announcing a change. Once the page has started, what the player
 * changes is written to the shared settings and saved, and a slider also refreshes the figures. A
 * new controller type or sensitivity raises a static event as well.
 */
#include "app/settings/controls_settings_menu.h"

#include "app/settings/settings_manager.h"
#include "app/settings/settings_menus.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "app/ui/ui_manager.h"
#include "app/ui/widgets/layout_aids.h"
#include "app/ui/widgets/tab_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "gameplay/controls/controller_type.h"
#include "gameplay/controls/input_controls_customization_manager.h"

namespace qv {
namespace {

// The slider counts steps: position 7 stands for 7 * 10 + 50 = 120 degrees, and 120 loads back as
// (120 - 50) / 10 = 7.
constexpr float kLeastAngle = 50;
constexpr float kAngleStep = 10;

}  // namespace

void ControlsSettingsMenu::CustomizeControlsClicked() {
  inputControlsCustomizationManager->SetCustomizationMode(true);
  UIManager::Instance()->OpenScreen(gamePlayScreen);
}

void ControlsSettingsMenu::OnEnable() {
  // Customizing needs the two references that the garage lacks, so the button is off in a scene
  // whose name contains "Garage".
  customizeUIButton->interactable = Scenes::Active().Name().find("Garage") == std::string::npos;
  const Settings& settings = SettingsManager::Instance()->LoadSettings();
  ShowAngleView(settings.controllerTypeIndex == ControllerType::SteeringWheel);
  controllersTabSelector->SelectTab(settings.controllerTypeIndex, false);
  // An announced change would run the handlers from OnStart, which save the settings again.
  steeringSensitivitySlider->SetValue(settings.steeringSensitivity, Announce::No);
  steeringWheelMaxAngleSlider->SetValue((settings.steeringWheelMaxAngle - kLeastAngle) / kAngleStep, Announce::No);
  // Comes last because it reads the sensitivity from its slider.
  ShowFigures();
}

void ControlsSettingsMenu::OnStart() {
  controllersTabSelector->onTabSelected = [self = Ref(this)](int index) { self->SelectControllerType(index); };
  steeringSensitivitySlider->onValueChanged.Subscribe(*this, [this](float value) { SetSensitivity(value); });
  steeringWheelMaxAngleSlider->onValueChanged.Subscribe(*this, [this](float steps) { SetMaxAngle(steps); });
}

void ControlsSettingsMenu::SelectControllerType(int index) {
  SettingsManager& manager = *SettingsManager::Instance();
  manager.settings.controllerTypeIndex = index;
  ShowAngleView(index == ControllerType::SteeringWheel);
  steeringWheelMaxAngleViewAnimator->PlayAnimation(0);  // if it is shown
  manager.SaveSettings();
  manager.ApplySettings();
  Log::Info(" Controllers Tab selector value changed! ");
  // Raised after saving and applying, so that listeners run with the new type already in the
  // settings.
  OnControllerTypeUpdated.Raise();
}

void ControlsSettingsMenu::SetSensitivity(float value) {
  SettingsManager& manager = *SettingsManager::Instance();
  manager.settings.steeringSensitivity = value;
  manager.SaveSettings();
  ShowFigures();
  Log::Info(" Steering Sensitivity Slider Value CHanged! ");
  OnSteeringSensitivityUpdatedUpdated.Raise();
}

void ControlsSettingsMenu::SetMaxAngle(float steps) {
  SettingsManager& manager = *SettingsManager::Instance();
  manager.settings.steeringWheelMaxAngle = steps * kAngleStep + kLeastAngle;
  manager.SaveSettings();
  ShowFigures();
}

void ControlsSettingsMenu::ShowAngleView(bool shown) {
  steeringWheelMaxAngleView->SetActive(shown);
  mainParentLGFU->ForceUpdateLayout();
}

void ControlsSettingsMenu::ShowFigures() {
  // A sensitivity of 7 is passed on as 0.7. The angle below comes from the settings, so they must
  // be written before this runs.
  steeringSensitivityValue->text = PercentText(steeringSensitivitySlider->Value() / 10);
  steeringWheelMaxAngleValue->text = fmt::format("{}°", SettingsManager::Instance()->settings.steeringWheelMaxAngle);
}

}  // namespace qv
