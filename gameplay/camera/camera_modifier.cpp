/*
 * Switches the car camera between views and steers its chase framing. A mode change sets the car
 * camera's mode at once, while OnUpdate glides pitch and offset between the two chase views. An
 * intro overrides this: from BeginIntro the framing is held, EndIntro starts a timed blend, and
 * FinishIntro gives the orbit back. Changing the mode during an intro finishes it first.
 */
#include "gameplay/camera/camera_modifier.h"

#include "app/settings/settings_manager.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

namespace {

constexpr float kGlideRate = 10;  // per second
constexpr float kDriftRotationDamping = 0.5f;

CarCamera::CameraMode CarCameraModeOf(CameraModifier::CameraMode mode) {
  using enum CameraModifier::CameraMode;
  switch (mode) {
    case Interior: return CarCamera::CameraMode::FPS;
    case Hood: return CarCamera::CameraMode::WHEEL;
    case Top: return CarCamera::CameraMode::TOP;
    case Cinematic: return CarCamera::CameraMode::CINEMATIC;
    case Fixed: return CarCamera::CameraMode::FIXED;
    default: return CarCamera::CameraMode::TPS;
  }
}

CameraModifier::TPSCameraData Blend(const CameraModifier::TPSCameraData& from, const CameraModifier::TPSCameraData& to,
                                    float t) {
  return {Lerp(from.pitchAngle, to.pitchAngle, t), Lerp(from.offset, to.offset, t)};
}

}  // namespace

void CameraModifier::SetCameraMode(CameraMode mode) {
  FinishIntro();
  // Between two different chase views the framing is left for OnUpdate to glide. Coming from
  // another view, or from the same mode as in OnCreate, it is set at once.
  const bool glides = IsTPSFraming(currentCameraMode) && IsTPSFraming(mode) && currentCameraMode != mode;
  currentCameraMode = mode;
  if (!kvsCamera->Offers(CarCameraModeOf(mode))) {
    // The refused mode is already current, so the search goes on from it round the sequence; at
    // least one mode must be offered for it to end.
    NextCameraMode();
    return;
  }

  if (kvsCamera->playerCar) kvsCamera->playerCar->isInteriorCamera = mode == CameraMode::Interior;
  kvsCamera->cameraMode = CarCameraModeOf(mode);
  if (IsTPSFraming(mode) && !glides) SetFraming(CurrentTPSData());
  OnCameraModeUpdated.Raise();
}

void CameraModifier::NextCameraMode() {
  // The number counts from 1, so as an index it is already the next entry; for the last one, 7 % 7
  // leads back to 0.
  SetCameraMode(cameraModeSequence[CurrentCameraModeNumber() % cameraModeSequence.size()]);
}

int CameraModifier::CurrentCameraModeNumber() const {
  return int(std::ranges::find(cameraModeSequence, currentCameraMode) - cameraModeSequence.begin()) + 1;
}

const CameraModifier::TPSCameraData& CameraModifier::CurrentTPSData() const {
  return currentCameraMode == CameraMode::TPS1 ? tps1Data : cameraDefaultTPSModeData;
}

void CameraModifier::BeginIntro() {
  introActive = true;
  introBlending = false;
  SetFraming(tps1Data);
  kvsCamera->orbitsInTps = false;
}

void CameraModifier::EndIntro(float blendDuration) {
  introBlendDuration = blendDuration;
  introBlending = true;
  introBlendTime = 0;
}

void CameraModifier::FinishIntro() {
  if (!introActive) return;
  introActive = introBlending = false;
  kvsCamera->orbit.Reset();
  kvsCamera->orbitsInTps = true;
}

void CameraModifier::UpdateSettings() {
  kvsCamera->tpsIgnoresYaw = false;
  currentRotationDampingValue = dynamicCameraModeRotationDampingValue;
  kvsCamera->orbit.resetsItself = SettingsManager::Instance()->LoadSettings().cameraAutoResetEnabled;
}

void CameraModifier::OnCreate() {
  instance = this;
  kvsCamera = Owner().Get<CarCamera>();
  // Must be read before SetCameraMode, which may overwrite the camera's own framing with tps1Data.
  cameraDefaultTPSModeData = Framing();
  SetCameraMode(currentCameraMode);
}

void CameraModifier::OnEnable() {
  UpdateSettings();
  WhileEnabled(SettingsManager::OnCameraAutoResetChanged, [this] { UpdateSettings(); });
}

void CameraModifier::OnUpdate() {
  if (introActive) {
    if (introBlending) BlendIntro();
    return;
  }
  // A frame of 0.02 s closes 0.02 * 10, a fifth, of the remaining gap.
  if (IsTPSFraming(currentCameraMode)) SetFraming(Blend(Framing(), CurrentTPSData(), Clock::Delta() * kGlideRate));
  if (kvsCamera->playerCar) EaseRotationDamping();
}

CameraModifier::TPSCameraData CameraModifier::Framing() const {
  return {kvsCamera->tpsPitchAngle, kvsCamera->tpsOffset};
}

void CameraModifier::SetFraming(const TPSCameraData& framing) {
  kvsCamera->tpsPitchAngle = framing.pitchAngle;
  kvsCamera->tpsOffset = framing.offset;
}

void CameraModifier::BlendIntro() {
  introBlendTime += Clock::Delta();
  // With a duration of 0 this is true on the first frame, and the blend then uses 1 without
  // calling SmoothStep on an empty range.
  const bool done = introBlendTime >= introBlendDuration;
  SetFraming(Blend(tps1Data, CurrentTPSData(), done ? 1 : SmoothStep(0, introBlendDuration, introBlendTime)));
  if (done) FinishIntro();
}

void CameraModifier::EaseRotationDamping() {
  const float wanted = kvsCamera->playerCar->driftingNow ? kDriftRotationDamping : currentRotationDampingValue;
  kvsCamera->tpsRotationDamping = Lerp(kvsCamera->tpsRotationDamping, wanted, Clock::Delta() * 4);
}

}  // namespace qv
