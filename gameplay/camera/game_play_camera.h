#pragma once

#include "engine/scene/object.h"

namespace qv {

// The simplest follow camera: level with a mount on the car, and straight behind it.
class GamePlayCamera : public Component {
 public:
  enum class CameraMode { TPS, HOOD };

  CameraMode cameraMode = CameraMode::TPS;
  Ref<Object> tpsCam;
  float rotation = 30;  // three times its pitch

  void SetupPlayer(Object& car) { playerCar = car; }

  void SwitchCameraMode(CameraMode mode) { cameraMode = mode; }

 protected:
  void OnLateUpdate() override {
    if (!playerCar || cameraMode != CameraMode::TPS) return;
    const Vec3 mount = tpsCam->Position();
    Owner().SetPose({playerCar->Position().x, mount.y, mount.z},
                    Lerp(Owner().Rotation(), Euler(rotation / 3, 0, 0), 2 * Clock::Delta()));
  }

 private:
  Ref<Object> playerCar;
};

}  // namespace qv
