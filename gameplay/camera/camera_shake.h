#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace qv {

class CameraShakeInstance;
class CameraShaker;
class CarCamera;
class CarController;

struct CameraShakeProperties {
  struct ShakeSettings {
    float magnitude = 0.3f;
    float roughness = 0.5f;
    float fadeInTime = 1;
    Vec3 posInfluence{0.15f, 0.4f, 0.15f};
    Vec3 rotInfluence{5, 5, 1};

    static ShakeSettings FromJson(const Json& json);
  };

  struct Profile {
    ShakeSettings lowSpeed;
    ShakeSettings highSpeed;
    bool scaleWithSpeed = true;
    float shakeStartSpeed = 60;      // km/h
    float fullIntensitySpeed = 280;  // km/h
    float intensityFollowSpeed = 3;  // per second

    static Profile FromJson(const Json& json);
  };

  // A blow to the player's car, felt in the chase view.
  struct CrashJolt {
    float magnitude = 1;
    float roughness = 14;
    float seconds = 0.45f;  // to die away
    Vec3 posInfluence{0.1f, 0.12f, 0.18f};
    Vec3 rotInfluence{1.6f, 2, 3};
    float fromSpeed = 6;   // m/s of closing speed; lighter knocks are not felt
    float fullSpeed = 25;  // m/s; from here on at full magnitude

    static CrashJolt FromJson(const Json& json);
  };

  static constexpr const char* kPath = "CameraShakeProperties";

  Profile gameplay;
  Profile garage;
  CrashJolt crash;

  static CameraShakeProperties* Instance() { return Resources::Keep<CameraShakeProperties>(kPath); }

  static CameraShakeProperties FromJson(const Json& json);
};

// Keeps the shaker beside it going: harder as the car goes faster, or gently in the garage.
class CameraShake : public Component {
 public:
  Ref<CarCamera> kVS_Camera;  // when driving
  bool garageMode = false;
  bool stopShaking = false;  // in the garage

  void ApplySettings();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

 private:
  using ShakeSettings = CameraShakeProperties::ShakeSettings;

  const CameraShakeProperties::Profile* Profile() const;
  void UpdateGarageShake(const CameraShakeProperties::Profile& profile);
  void UpdateDrivingShake(const CameraShakeProperties::Profile& profile);
  void UpdateIntensity(const CameraShakeProperties::Profile& profile, float speed);
  ShakeSettings EvaluateProfile(const CameraShakeProperties::Profile& profile) const;
  bool ReadyToStartShake() const;
  void Sustain(const ShakeSettings& settings);
  void StartShake(const ShakeSettings& settings);
  void ApplyToCurrentShake(const ShakeSettings& settings);
  void FadeOutCurrentShake(float fadeOutTime);
  void FeelBlowsTo(CarController& car);
  void Jolt(float closingSpeed);

  Ref<CameraShaker> cameraShaker;
  Ref<CarController> joltingCar;
  std::shared_ptr<CameraShakeInstance> cameraShakeInstance;
  bool shakeEnabled = true;
  float intensity = 0;
};

}  // namespace qv
