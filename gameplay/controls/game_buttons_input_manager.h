#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qv {

class GameButton;
class MobileInputs;
class TouchSteeringWheel;

// Gathers the on-screen controls into the input record of the MobileInputs beside it.
class GameButtonsInputManager : public Component {
 public:
  using Buttons = std::vector<Ref<GameButton>>;  // any one that is pressed counts

  Buttons leftArrows;
  Buttons rightArrows;
  Ref<TouchSteeringWheel> steeringWheel;
  Buttons gasPedals;
  Buttons brakePedals;
  Buttons gearUpButtons;
  Buttons gearDownButtons;
  Buttons handBrakePedals;

  // Set from outside.
  bool autoAccelerate = false;
  float gyroInput = 0;
  float boostInput = 0;

  // This frame's pedals, 0 to 1.
  float gasInput = 0;
  float brakeInput = 0;
  float handBrakeInput = 0;

  // How far the stored sensitivity is along its range, 0 to 1, rising late.
  static float SensitivityShare(float setting) { return EaseSensitivity(Clamp01((setting / 10 - 0.2f) / 1.3f)); }

  static float EaseSensitivity(float t) { return std::pow(t, 5.f); }

  void EnableManualGears(bool enable);
  void SetSteeringSensitivityValue();

 protected:
  NEEDS_WIRING(steeringWheel)
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;

 private:
  void FeedKVS();

  Ref<MobileInputs> mobileInputs;
  float steeringSensitivityValue = 1;
  float sensitivity = 1;
  float left = 0;  // the arrows' ramps, 0 to 1
  float right = 0;
};

}  // namespace qv
