#pragma once

#include "engine/scene/object.h"

namespace qv {

class AIRacersController;
class CarController;

// Beside a car's controller: at a steady throttle, it steers for the nearest open way through the traffic.
class RacerAI : public Component {
 public:
  Ref<Object> frontOfTheCar;
  float throttle = 0.3f;
  float maxSpeed = 70;  // km/h

  Vec3 targetPosition{0};

  // Shows the car there, and lets it drive.
  void StartRacing(AIRacersController& controller, Vec3 position, Vec3 velocity);

  // For when the world is moved.
  void Shift(Vec3 offset);

 protected:
  NEEDS_WIRING(frontOfTheCar)
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void UpdateTarget();
  void ControlRacer();
  float CalculateSteering() const;

  Ref<CarController> carController;
  Ref<AIRacersController> racersController;  // empty until the race starts
};

// Beside a car's controller: winds the steering towards a target, and leaves the pedals alone.
class DriverAI : public Component {
 public:
  Ref<Object> targetTransform;
  int maxSpeed = 70;             // km/h
  float steeringSmoothness = 5;  // full locks a second

 protected:
  NEEDS_WIRING(targetTransform)
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CarController> carController;
  float steerInput = 0;
};

}  // namespace qv
