#pragma once

#include "engine/core/json.h"

namespace qv {

enum class DrivenWheels { FWD, RWD, AWD };

// A car as it leaves the factory. Its gear ratios and air drag follow from these figures, so that it reaches `maxSpeed`
// at the red line in top gear. In JSON every member is optional, and `drive` is "FWD", "RWD" or "AWD".
struct CarSpec {
  float mass = 1150;     // kg
  float maxSpeed = 190;  // km/h
  DrivenWheels drive = DrivenWheels::FWD;

  bool electric = false;  // all its torque from rest, and no clutch
  bool turbo = false;
  float maxEngineTorque = 190;  // N·m at the crank
  float maxEngineTorqueAtRPM = 4500;
  float minEngineRPM = 850;
  float maxEngineRPM = 6800;
  int gears = 5;
  float gearShiftingDelay = 0.25f;  // s
  // Share of each stock ratio by which the garage may shorten or lengthen it. A car with few gears has no changes to
  // trade against a shorter gearing, so it is given less.
  float gearingReach = 0.25f;

  float brakeTorque = 1900;  // N·m on each axle; 5.3 × mass × wheel radius stops it from 100 km/h in 36 m
  float grip = 1;            // 0.9 for a lorry, 1.2 for a racing car

  float frontWeight = 0.55f;        // share on the front axle
  float centreOfMassHeight = 0.5f;  // m
  float suspensionDistance = 0.2f;  // m of travel
  float springRate = 1.6f;          // Hz: 1.3 wallows, 2.2 is hard

  static CarSpec FromJson(const Json& json);
};

}  // namespace qv
