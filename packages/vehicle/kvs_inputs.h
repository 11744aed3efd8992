#pragma once

namespace qv {

// What one source of input asks of a car. Steering runs from -1 (left) to 1, the others from 0 to 1.
struct KVS_Inputs {
  float throttleInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  float clutchInput = 0;
  float handbrakeInput = 0;
  float boostInput = 0;
  int gearInput = 0;  // a manual gearbox shifts once when this turns to 1 (up) or -1 (down)

  void SetInput(float throttle, float brake, float steer) {
    throttleInput = throttle;
    brakeInput = brake;
    steerInput = steer;
  }

  void SetInput(float throttle, float brake, float steer, float handbrake) {
    SetInput(throttle, brake, steer);
    handbrakeInput = handbrake;
  }

  void SetInput(float throttle, float brake, float steer, float clutch, float handbrake) {
    SetInput(throttle, brake, steer, handbrake);
    clutchInput = clutch;
  }

  void SetInput(float throttle, float brake, float steer, float clutch, float handbrake, float boost) {
    SetInput(throttle, brake, steer, clutch, handbrake);
    boostInput = boost;
  }
};

}  // namespace qv
