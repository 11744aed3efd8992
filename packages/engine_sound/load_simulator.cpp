/*
 * Moves the load towards the gas pedal step by step, and makes load and clips value wobble for a
 * while after a fresh press. Step notices the press, BeginPress decides whether and how long to
 * shake, and Shake uses that length up. The clips value wobbles only once UpdateStartRange has set
 * a range, which is 0 until then.
 */
#include "packages/engine_sound/load_simulator.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace qv {

LoadSimulator::Output LoadSimulator::Step(const EngineShake& shake, Input input, Output plain) {
  const bool fastEnough = input.speed > shake.shakeCarMinSpeed && input.rpm > shake.shakeCarMinRPM;
  // A press counts only if the step before saw the pedal up. `released` starts false, so gas held
  // from the very first step begins none.
  if (std::exchange(released, !input.gasPressed) && input.gasPressed) BeginPress(shake, fastEnough);
  if (input.gasPressed && fastEnough && shakeLeft > 0) return Shake(shake, plain.clipsValue);
  // If step times agility is 0.1, a load of 0.5 goes to 0.55 with the gas down and to 0.45
  // without.
  return {plain.clipsValue, Lerp(plain.load, input.gasPressed ? 1.f : 0.f, Clock::kStep * input.agility)};
}

void LoadSimulator::BeginPress(const EngineShake& shake, bool fastEnough) {
  using enum EngineShake::Setting;
  const bool shakes = shake.engineShakeSetting == AllwaysOn ||
                      (shake.engineShakeSetting == Random && random.Range(0.1f, 1.f) < shake.randomChance);
  const float length = shake.lengthSetting == EngineShake::Choice::Random ? random.Range(0.5f, 2.f) : shake.shakeLength;
  shakeLeft = shakes && fastEnough ? length : 0;
}

LoadSimulator::Output LoadSimulator::Shake(const EngineShake& shake, float clipsValue) {
  const bool always = shake.engineShakeSetting == EngineShake::Setting::AllwaysOn;
  // The length is not in seconds: each shaking step takes a random bit off, so when always on a
  // length of 1 lasts about twenty steps.
  shakeLeft -= always ? random.Range(0.001f, 0.1f) : random.Range(0.01f, 0.12f);
  const double rate = shake.rateSetting == EngineShake::Choice::Random ? float(random.Range(10, 100)) : shake.shakeRate;
  const double time = Clock::Now();
  return {clipsValue - range / 10 * float(std::sin(time * rate)),
          Lerp(1 - shake.shakeVolumeChange, clipsValue, float(std::sin(time - kPi)) + 1)};
}

}  // namespace qv
