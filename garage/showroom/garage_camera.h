#pragma once

#include "engine/scene/object.h"
#include "engine/ui/wheel_listener.h"

namespace qv {

// Orbits the car on show. One finger or the mouse turns it, two fingers or the wheel zoom, and screens aim it at the
// part they are about. A few seconds after the last of these it comes to rest.
class GarageCamera : public Component {
 public:
  static constexpr float kNoLimit = -1;

  static inline Ref<GarageCamera> instance;

  Ref<Object> targetTransform;  // without one it orbits the point `distance` ahead
  Vec3 targetOffset;
  float distance = 5;  // m
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 5;  // degrees to 500 pixels
  float ySpeed = 5;
  int yMinLimit = -80;  // degrees of pitch
  int yMaxLimit = 80;
  float zoomRate = 10;
  float zoomDampening = 5;
  float rotationSpeedMultiplier = 5;

  Vec3 defaultTargetPosition;  // what it looks at when no screen aims it
  Vec3 currentTargetPosition;  // glides to wherever it is aimed

  static GarageCamera* Instance() { return instance; }

  // Without a target it looks at the resting one. The zoom keeps between the two distances if they are given, and
  // otherwise within the limits it started with, or close ones.
  void SetTargetAndRotation(Vec3 rot, const Object* target, float newDistance, bool defaultMinMaxDistance,
                            float newMinDistance = kNoLimit, float newMaxDistance = kNoLimit);
  void ResetTarget();

  // Notches of the mouse wheel; positive is closer.
  void Zoom(float notches);

  static float ClampAngle(float angle, float min, float max);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void Init();
  void FollowFingers();
  void Move();

  float xDeg = 0;  // the yaw and the pitch wanted
  float yDeg = 0;
  float currentDistance = 0;
  float desiredDistance = 0;
  float defaultMinDistance = 0;
  float defaultMaxDistance = 0;
  float timerResetTime = 2;  // s for which it still moves
  Vec3 desiredTargetPosition;
  bool resetMinMaxDistances = true;
  bool isTargetReset = true;
};

// On the garage's background, so that the wheel zooms only where it does not scroll a list.
class GarageZoomArea : public Component, public WheelListener {
 public:
  void OnWheel(float notches) override { GarageCamera::instance->Zoom(notches); }
};

}  // namespace qv
