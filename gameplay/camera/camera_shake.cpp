/*
 * Keeps one sustained shake running and tunes it step by step. OnStep picks the garage or the
 * driving profile; Sustain then starts a shake, or updates the running one, with settings blended
 * by intensity, and the other branches fade it out. Intensity follows the car's speed on the
 * driving path alone. Crashes take a separate path: the component subscribes to the player's car
 * and answers a blow with a jolt on the same shaker, without touching the settings of the
 * sustained shake.
 */
#include "gameplay/camera/camera_shake.h"

#include "app/settings/settings_manager.h"
#include "packages/shake/camera_shaker.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

namespace {

constexpr float kGarageFadeOutTime = 0.7f;
constexpr float kDrivingFadeOutTime = 0.3f;

}  // namespace

CameraShakeProperties::ShakeSettings CameraShakeProperties::ShakeSettings::FromJson(const Json& json) {
  ShakeSettings settings;
  json["magnitude"].Read(settings.magnitude);
  json["roughness"].Read(settings.roughness);
  json["fadeInTime"].Read(settings.fadeInTime);
  json["posInfluence"].Read(settings.posInfluence);
  json["rotInfluence"].Read(settings.rotInfluence);
  return settings;
}

CameraShakeProperties::Profile CameraShakeProperties::Profile::FromJson(const Json& json) {
  Profile profile;
  json["lowSpeed"].Read(profile.lowSpeed);
  json["highSpeed"].Read(profile.highSpeed);
  json["scaleWithSpeed"].Read(profile.scaleWithSpeed);
  json["shakeStartSpeed"].Read(profile.shakeStartSpeed);
  json["fullIntensitySpeed"].Read(profile.fullIntensitySpeed);
  json["intensityFollowSpeed"].Read(profile.intensityFollowSpeed);
  return profile;
}

CameraShakeProperties::CrashJolt CameraShakeProperties::CrashJolt::FromJson(const Json& json) {
  CrashJolt jolt;
  json["magnitude"].Read(jolt.magnitude);
  json["roughness"].Read(jolt.roughness);
  json["seconds"].Read(jolt.seconds);
  json["posInfluence"].Read(jolt.posInfluence);
  json["rotInfluence"].Read(jolt.rotInfluence);
  json["fromSpeed"].Read(jolt.fromSpeed);
  json["fullSpeed"].Read(jolt.fullSpeed);
  return jolt;
}

CameraShakeProperties CameraShakeProperties::FromJson(const Json& json) {
  // The order must match the fields: gameplay and garage share a type, so swapping them would
  // still compile.
  return {json["gameplay"].As<Profile>(), json["garage"].As<Profile>(), json["crash"].As<CrashJolt>()};
}

void CameraShake::ApplySettings() { shakeEnabled = SettingsManager::Instance()->settings.cameraShakeEnabled; }

void CameraShake::OnEnable() {
  ApplySettings();
  WhileEnabled(SettingsManager::OnCameraShakeChanged, [this] { ApplySettings(); });
}

void CameraShake::OnStart() { cameraShaker = Owner().Get<CameraShaker>(); }

void CameraShake::OnStep() {
  const auto* profile = Profile();
  if (!profile) return;
  if (garageMode) {
    UpdateGarageShake(*profile);
  } else {
    UpdateDrivingShake(*profile);
  }
}

const CameraShakeProperties::Profile* CameraShake::Profile() const {
  const auto* properties = CameraShakeProperties::Instance();
  if (!properties) return nullptr;
  return garageMode ? &properties->garage : &properties->gameplay;
}

void CameraShake::UpdateGarageShake(const CameraShakeProperties::Profile& profile) {
  if (stopShaking) {
    FadeOutCurrentShake(kGarageFadeOutTime);
  } else {
    // Intensity is not updated here, so without any driving it stays 0 and the lowSpeed settings
    // apply unblended.
    Sustain(EvaluateProfile(profile));
  }
}

void CameraShake::UpdateDrivingShake(const CameraShakeProperties::Profile& profile) {
  CarController* playerCar = VehicleScene::Instance().activePlayerVehicle;
  // Comes before the shakeEnabled check, so the subscription follows a change of car even while
  // shaking is off; Jolt checks the setting itself.
  if (playerCar && playerCar != joltingCar) FeelBlowsTo(*playerCar);
  if (!shakeEnabled) {
    FadeOutCurrentShake(kDrivingFadeOutTime);
    return;
  }
  if (!kVS_Camera || !playerCar) return;

  // Runs in the other views too, so that on return to the chase view the shake already fits the
  // speed.
  UpdateIntensity(profile, playerCar->speed);
  if (kVS_Camera->cameraMode != CarCamera::CameraMode::TPS || playerCar->speed < profile.shakeStartSpeed) {
    FadeOutCurrentShake(kDrivingFadeOutTime);
  } else {
    Sustain(EvaluateProfile(profile));
  }
}

void CameraShake::UpdateIntensity(const CameraShakeProperties::Profile& profile, float speed) {
  // An empty or reversed speed range counts as no scaling, so InverseLerp is not asked to work on
  // one.
  const bool scales = profile.scaleWithSpeed && profile.shakeStartSpeed < profile.fullIntensitySpeed;
  // With 60 and 280 km/h, a speed of 170 gives 110 / 220 = 0.5.
  const float target = scales ? InverseLerp(profile.shakeStartSpeed, profile.fullIntensitySpeed, speed) : 0;
  intensity = Lerp(intensity, target, Clock::kStep * profile.intensityFollowSpeed);
}

CameraShake::ShakeSettings CameraShake::EvaluateProfile(const CameraShakeProperties::Profile& profile) const {
  // Taking a pointer to member lets one lambda blend both the float and the Vec3 fields.
  const auto blend = [&](auto member) { return Lerp(profile.lowSpeed.*member, profile.highSpeed.*member, intensity); };
  return {blend(&ShakeSettings::magnitude), blend(&ShakeSettings::roughness), blend(&ShakeSettings::fadeInTime),
          blend(&ShakeSettings::posInfluence), blend(&ShakeSettings::rotInfluence)};
}

// A shake that is no longer sustained counts as gone: it is not faded again, and Sustain replaces
// it with a new one.
bool CameraShake::ReadyToStartShake() const { return !cameraShakeInstance || !cameraShakeInstance->IsSustained(); }

void CameraShake::Sustain(const ShakeSettings& settings) {
  if (ReadyToStartShake()) {
    StartShake(settings);
  } else {
    ApplyToCurrentShake(settings);
  }
}

void CameraShake::StartShake(const ShakeSettings& settings) {
  cameraShakeInstance = cameraShaker->StartShake(settings.magnitude, settings.roughness, settings.fadeInTime,
                                                 settings.posInfluence, settings.rotInfluence);
}

// Changes the running shake in place, so it need not restart; fadeInTime is left out because it is
// passed when a shake starts.
void CameraShake::ApplyToCurrentShake(const ShakeSettings& settings) {
  cameraShakeInstance->magnitude = settings.magnitude;
  cameraShakeInstance->roughness = settings.roughness;
  cameraShakeInstance->positionInfluence = settings.posInfluence;
  cameraShakeInstance->rotationInfluence = settings.rotInfluence;
}

void CameraShake::FadeOutCurrentShake(float fadeOutTime) {
  // The check also covers the empty pointer, and lets callers ask for a fade on every step.
  if (!ReadyToStartShake()) cameraShakeInstance->StartFadeOut(fadeOutTime);
}

void CameraShake::FeelBlowsTo(CarController& car) {
  // Leaves the former car first, so that blows to a car no longer driven are not felt.
  if (joltingCar) joltingCar->OnCrashed.Unsubscribe(*this);
  joltingCar = car;
  car.OnCrashed.Subscribe(*this, [this](const Collision&, float closingSpeed) { Jolt(closingSpeed); });
}

void CameraShake::Jolt(float closingSpeed) {
  const auto* properties = CameraShakeProperties::Instance();
  // Checked at the blow and not when subscribing, so a change of setting or view counts for the
  // next crash.
  if (!properties || !shakeEnabled || !IsActiveAndEnabled() || !cameraShaker || !kVS_Camera) return;
  const CameraShakeProperties::CrashJolt& jolt = properties->crash;
  if (closingSpeed < jolt.fromSpeed || kVS_Camera->cameraMode != CarCamera::CameraMode::TPS) return;
  // The lightest felt blow gets 0.4 of the magnitude. With 6 and 25 m/s, a closing speed of 15.5
  // gives 0.5 and so a strength of 0.7.
  const float strength = Lerp(0.4f, 1.f, InverseLerp(jolt.fromSpeed, jolt.fullSpeed, closingSpeed));
  cameraShaker->Jolt(jolt.magnitude * strength, jolt.roughness, jolt.seconds, jolt.posInfluence, jolt.rotInfluence);
}

}  // namespace qv
