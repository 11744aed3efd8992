#pragma once

#include <memory>
#include <vector>

namespace qv {

class Json;
struct MixerGroup;

// Each 0 to 1.
struct SoundSettings {
  float environmentSoundVolume = 0.8f;
  float engineSoundVolume = 0.6f;
  float uiSoundVolume = 0.8f;
};

struct Settings {
  // What a stored value is held to when it is loaded. The other indexes are clamped where they are used.
  static constexpr int kControllerTypes = 5;
  static constexpr float kMinSteeringWheelAngle = 30, kMaxSteeringWheelAngle = 720;
  static constexpr float kMinSteeringSensitivity = 1, kMaxSteeringSensitivity = 20;

  int controllerTypeIndex = 1;        // wheel, buttons, buttons that accelerate by themselves, tilt, joystick
  float steeringWheelMaxAngle = 120;  // degrees
  float steeringSensitivity = 7;
  bool highwayDrivingAssistanceStateEnabled = true;
  bool cameraShakeEnabled = true;
  bool cameraAutoResetEnabled = true;
  bool automaticGearboxEnabled = true;
  int speedometerType = 0;  // 1: miles an hour; any other: kilometres
  int graphicsQualityIndex = 2;
  int screenResolutionIndex = 2;
  int antiAliasingIndex = 0;
  int cameraFarDistanceIndex = 2;
  bool enableCarsMirrors = false;
  bool postProcessingStateEnabled = false;
  SoundSettings soundSettings;

  // Both by preference key. What is absent keeps the default.
  static Settings FromJson(const Json& json);
  static Settings FromPrefs(const Settings& defaults);

  void Save() const;
};

// The defaults, and the tables that turn the settings' indexes into the engine's values.
struct SettingsConfig {
  Settings defaultSettings;
  std::shared_ptr<MixerGroup> motorvoicesPlayerGroup;
  std::shared_ptr<MixerGroup> motorvoicesOpponentGroup;
  std::shared_ptr<MixerGroup> motorvoicesWindNoiseGroup;
  std::shared_ptr<MixerGroup> environmentSoundsGroup;
  std::shared_ptr<MixerGroup> uiSoundsGroup;
  std::vector<int> antiAliasingValues{0, 2, 4, 8};
  std::vector<float> screenResolutionScales{0.5f, 0.75f, 1};
  std::vector<float> cameraFarDistanceFactors{0.1f, 0.2f, 0.5f, 1};
  float baseCameraFarDistance = 1000;
  int targetFrameRate = 60;

  static SettingsConfig* Instance();
  static SettingsConfig FromJson(const Json& json);
};

}  // namespace qv
