/*
 * Turns the engine's state in one frame into the volume, pitch and level of a layer, by sampling
 * its curves at the clips value and scaling the results.
 */
#include "packages/engine_sound/layer_steps.h"

namespace qv {

LayerMix LayerSteps::Paired(const Curve& volume, const Curve& pitch, float share, float loadVolume) const {
  // The level leaves out load volume and damping, so a loud limiter does not make the layer count
  // as too quiet.
  const float level = share * master * boost * volume(clipsValue);
  return {Damped(level * loadVolume, master * loadVolume), pitch(clipsValue) * pitchMultiplier, level};
}

LayerMix LayerSteps::SimulatedLoad(const Curve& volume, const Curve& pitch) const {
  const float level = LoadVolume() * master * boost * volume(clipsValue);
  return {Damped(level, master), pitch(clipsValue) * pitchMultiplier, level};
}

LayerMix LayerSteps::RevLimiter(const Curve& volume, const Curve& pitch) const {
  const float level = volume(clipsValue) * master;
  return {level * onLoadVolume, pitch(clipsValue) * pitchMultiplier, level};
}

float LayerSteps::Damped(float volume, float fullLimiterVolume) const {
  // With a full limiter volume of 0.8 the threshold is 0.76: a limiter at 0.78 has the layer
  // divided, one at 0.7 does not.
  return limiter && limiter->volume >= 0.95f * fullLimiterVolume ? volume / limiterDamping : volume;
}

}  // namespace qv
