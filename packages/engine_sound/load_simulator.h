#pragma once

#include "engine/core/random.h"

namespace qv {

// The wobble of an engine that is suddenly put under load.
struct EngineShake {
  enum class Setting { Off, Random, AllwaysOn };
  enum class Choice { Fix, Random };

  Setting engineShakeSetting = Setting::Off;
  Choice rateSetting = Choice::Fix;
  Choice lengthSetting = Choice::Fix;
  float shakeRate = 50;  // radians a second
  float shakeVolumeChange = 0.35f;
  float randomChance = 0.5f;
  float shakeLength = 1;
  float shakeCarMinSpeed = 0;
  float shakeCarMinRPM = 0;
  float _endRange = 1;
};

// Turns the gas pedal into an engine load, one physics step at a time.
class LoadSimulator {
 public:
  struct Input {
    bool gasPressed;
    float speed;
    float rpm;
    float agility;  // per second
  };

  struct Output {
    float clipsValue;
    float load;
  };

  void UpdateStartRange(const EngineShake& shake) { range = shake._endRange - (1 - shake.shakeVolumeChange); }

  // From the plain clips value and the last load.
  Output Step(const EngineShake& shake, Input input, Output plain);

 private:
  void BeginPress(const EngineShake& shake, bool fastEnough);
  Output Shake(const EngineShake& shake, float clipsValue);

  RandomStream random;
  float range = 0;
  float shakeLeft = 0;
  bool released = false;
};

}  // namespace qv
