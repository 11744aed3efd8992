#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace qv {

class AudioClip;
struct MixerGroup;

// What all cars share, for as long as the engine runs. Sounds are resource paths; a missing one is silence.
struct VehicleSettings {
  enum class ControllerType { Keyboard, Mobile };  // the keys drive with either, fingers only with Mobile
  enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

  ControllerType controllerType = ControllerType::Mobile;
  MobileController mobileController = MobileController::TouchScreen;
  bool useAutomaticGear = true;
  float gyroSensitivity = 2;

  bool dontUseAnyParticleEffects = false;
  bool useLightsAsVertexLights = true;

  std::string audioMixer = "Mixers/Vehicle";
  std::string engineClip = "Sounds/TrafficEngine";
  std::string hornClip = "CarHorn";
  std::string squealClip = "Sounds/TyreSqueal";
  std::string scrapeClip = "Sounds/Scrape";
  std::string nitroClip = "Sounds/Nitro";
  std::string gearShiftClip = "Sounds/GearShift";
  std::string indicatorClip = "Sounds/Indicator";
  std::vector<std::string> crashClips{"Sounds/Crash1", "Sounds/Crash2", "Sounds/Crash3"};  // light to heavy
  std::vector<std::string> exhaustFlameClips;

  static VehicleSettings& Instance() { return Service<VehicleSettings>(); }

  std::shared_ptr<MixerGroup> AudioMixer() const;
};

}  // namespace qv
