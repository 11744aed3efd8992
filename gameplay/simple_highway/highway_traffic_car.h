#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics.h"

namespace qv {

class AudioClip;

namespace MainSettings {

inline constexpr int TrafficCarsLayer = 11;
inline constexpr int TrafficCarsBodyColliderLayer = 12;

}  // namespace MainSettings

// A car of the simple highway: it holds its lane at one pace, and heeds nobody. Its template gives it a body and a box.
class HighwayTrafficCar : public Component {
 public:
  Ref<Object> vehicleBody;        // what is seen of it
  Ref<BoxCollider> bodyCollider;  // the first in its children, unless set
  std::vector<Ref<Object>> wheelModels;
  std::shared_ptr<AudioClip> engineSound;
  float maximumSpeed = 10;   // m/s that it pushes towards, against its drag
  float maxSteerAngle = 20;  // degrees

  Ref<BoxCollider> triggerCollider;  // the room it needs: itself and three lengths ahead
  Ref<Object> linePosition;
  int currentLine = 0;
  bool isOnOppositeRoad = false;

  Quat Heading() const { return Euler(0, isOnOppositeRoad ? 180 : 0, 0); }

  // Takes a new pace, where it has just been put.
  void OnReAligned();

 protected:
  NEEDS_WIRING(vehicleBody)
  void OnCreate() override;
  void OnStep() override;

  void OnUpdate() override { Wheels(); }

 private:
  void Wheels();

  Ref<Body> rigid;
  float _maximumSpeed = 10;  // the template's
  float desiredSpeed = 0;
  float wheelRotation = 0;
};

}  // namespace qv
