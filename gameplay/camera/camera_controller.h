#pragma once

#include "engine/scene/object.h"

namespace qv {

// Orbits a target: one finger turns it, two bring it nearer or farther.
class CameraController : public Component {
 public:
  Ref<Object> target;  // a point `distance` ahead, unless set
  Vec3 targetOffset{0};
  float distance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 5;
  float ySpeed = 5;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  float zoomRate = 10;
  float zoomDampening = 5;

  static float ClampAngle(float angle, float min, float max);

  void Init();

  // For the parts of the interface that lie over the camera's touch area.
  void setInputTouchAboveElementsTrue() { isTouchInputAboveCanvasElements = true; }

  void setInputTouchAboveElementsFalse() { isTouchInputAboveCanvasElements = false; }

 protected:
  void OnEnable() override { Init(); }

  void OnStart() override { Init(); }

  void OnLateUpdate() override;

 private:
  void ReadTouches();

  float xDeg = 0;
  float yDeg = 0;
  float currentDistance = 0;
  float desiredDistance = 0;
  bool isTouchInputAboveCanvasElements = false;
};

}  // namespace qv
