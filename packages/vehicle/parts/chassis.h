#pragma once

#include "packages/vehicle/parts/steering.h"

// The parts that keep no state of their own. Each acts once in a step.
namespace qv::car_parts {

// The slip at which a tyre pulls or brakes hardest, as a share of the road's speed.
float BestSlip(const WheelCollider& tyre);

// Grip by preset and camber, the traction helper and the TCS.
void SetTyres(const CarController& car, const Travel& travel, const Handling& handling, const Turn& turn);

void SetAntiRollBars(const CarController& car);

// N of air and rolling resistance at that speed. The air's is the same whatever the car is tuned to, and leaves the
// stock engine something in hand at its top speed.
float AirResistance(const CarController& car, float kmh, float stockPullAtTopSpeed);
float RollingResistance(const CarController& car, float kmh);  // on the ground

void Resist(const CarController& car, float stockPullAtTopSpeed);

// The ESP, which also holds a slide at its angle.
void ControlYaw(const CarController& car, const Travel& travel, const Handling& handling, const Turn& turn);

// Gives a slow slide back the speed that it scrubs off, and pulls one on the handbrake round its corner.
void CarrySlide(const CarController& car, const Travel& travel, const Turn& turn);

// Brings a car that is flying or tipping back down on its wheels.
void KeepUpright(const CarController& car, const Travel& travel);

// Keeps a blow from the side or the front from throwing the car into the air or into a spin.
void SoftenBlow(const CarController& car, const Collision& collision);

}  // namespace qv::car_parts
