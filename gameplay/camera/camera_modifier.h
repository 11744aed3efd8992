#pragma once

#include <array>

#include "engine/scene/object.h"

namespace qv {

class CarCamera;

// The game's views, on top of the car camera beside it: their order, the two chase framings, and the intro's framing.
class CameraModifier : public Component {
 public:
  enum class CameraMode { TPS1, TPS, Interior, Hood, Top, Cinematic, Fixed };

  struct TPSCameraData {
    float pitchAngle = 0;
    Vec3 offset{0};
  };

  static constexpr std::array cameraModeSequence{CameraMode::TPS,  CameraMode::TPS1, CameraMode::Interior,
                                                 CameraMode::Hood, CameraMode::Top,  CameraMode::Cinematic,
                                                 CameraMode::Fixed};

  static inline Ref<CameraModifier> instance;
  static inline Event<> OnCameraModeUpdated;

  CameraMode currentCameraMode = CameraMode::TPS1;
  float dynamicCameraModeRotationDampingValue = 0.9f;
  TPSCameraData tps1Data;  // the close framing

  static CameraModifier* Instance() { return instance; }

  static bool IsTPSFraming(CameraMode mode) { return mode == CameraMode::TPS1 || mode == CameraMode::TPS; }

  // A mode that the camera does not offer is skipped.
  void SetCameraMode(CameraMode mode);
  void NextCameraMode();
  int CurrentCameraModeNumber() const;  // from 1
  const TPSCameraData& CurrentTPSData() const;

  // The intro holds the close framing from BeginIntro, and blends to the mode's own after EndIntro.
  void BeginIntro();
  void EndIntro(float blendDuration);
  void FinishIntro();

  void UpdateSettings();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  TPSCameraData Framing() const;
  void SetFraming(const TPSCameraData& framing);
  void BlendIntro();
  void EaseRotationDamping();

  Ref<CarCamera> kvsCamera;
  TPSCameraData cameraDefaultTPSModeData;
  float currentRotationDampingValue = 0;
  bool introActive = false;
  bool introBlending = false;
  float introBlendDuration = 0;
  float introBlendTime = 0;
};

}  // namespace qv
