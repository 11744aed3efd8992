/*
 * Merges the arrows, wheel, tilt, pedals and boost into one set of inputs for MobileInputs. The
 * physics step ramps the arrows, and each frame OnUpdate reads the pedals and FeedKVS sends the
 * result on.
 */
#include "gameplay/controls/game_buttons_input_manager.h"

#include "app/settings/controls_settings_menu.h"
#include "app/settings/settings_manager.h"
#include "gameplay/controls/game_button.h"
#include "packages/vehicle/input/mobile_inputs.h"
#include "packages/vehicle/input/touch_steering_wheel.h"

namespace qv {

namespace {

bool AnyPressed(const GameButtonsInputManager::Buttons& buttons) {
  return std::ranges::any_of(buttons, [](const GameButton* button) { return button->isPressing; });
}

}  // namespace

void GameButtonsInputManager::EnableManualGears(bool enable) {
  for (const Buttons* buttons : {&gearUpButtons, &gearDownButtons}) {
    for (const auto& button : *buttons) button->Owner().SetActive(enable);
  }
}

void GameButtonsInputManager::SetSteeringSensitivityValue() {
  const float setting = SettingsManager::Instance()->LoadSettings().steeringSensitivity;
  steeringSensitivityValue = setting / 10;
  // Runs from 5 to 34. A setting of 10 has a share of about 0.088, which gives about 7.6; from 15
  // up the share is 1.
  sensitivity = 5 + 29 * SensitivityShare(setting);
}

// The settings' page is usually open while the controls are hidden, and so deaf to it.
void GameButtonsInputManager::OnEnable() {
  SetSteeringSensitivityValue();
  WhileEnabled(ControlsSettingsMenu::OnSteeringSensitivityUpdatedUpdated, [this] { SetSteeringSensitivityValue(); });
}

void GameButtonsInputManager::OnStart() { mobileInputs = Owner().Get<MobileInputs>(); }

void GameButtonsInputManager::OnStep() {
  const float inputDelta = Clock::kStep * sensitivity * steeringSensitivityValue;
  // A ramp falls twice as fast as it rises. The setting counts twice in inputDelta, through both
  // factors; at 10 a held arrow takes about 0.13 s to reach 1.
  left = Clamp01(left + (AnyPressed(leftArrows) ? inputDelta : -2 * inputDelta));
  right = Clamp01(right + (AnyPressed(rightArrows) ? inputDelta : -2 * inputDelta));
}

void GameButtonsInputManager::OnUpdate() {
  // Boost presses the gas even with no pedal down, and the clamp keeps the two together from
  // passing 1.
  gasInput = Clamp01(float(autoAccelerate || AnyPressed(gasPedals)) + boostInput);
  brakeInput = AnyPressed(brakePedals);
  handBrakeInput = AnyPressed(handBrakePedals);
  FeedKVS();
}

void GameButtonsInputManager::FeedKVS() {
  // The sources add up, so equal left and right ramps cancel out. The sum is not clamped here.
  const float steer = gyroInput + steeringWheel->Input() + right - left;
  mobileInputs->inputs.SetInput(gasInput, brakeInput, steer, handBrakeInput);
  mobileInputs->inputs.boostInput = boostInput;
}

}  // namespace qv
