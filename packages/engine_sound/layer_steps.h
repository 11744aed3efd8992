#pragma once

#include "engine/core/curve.h"
#include "packages/engine_sound/layer_source.h"

namespace qv {

// The clips of one layer, and its curves over the clips value.
struct EngineLayer {
  std::shared_ptr<AudioClip> onClip;
  std::shared_ptr<AudioClip> offClip;
  Curve volCurve{{0, 0}, {1, 1}};
  Curve pitchCurve{{0, 0}, {1, 1}};
};

// 0 where there is no whole to be a share of.
inline float ShareOf(float part, float whole) { return whole > 0 && std::isfinite(part) ? part / whole : 0; }

// The state of the engine in one frame, from which the mix of every layer follows.
struct LayerSteps {
  float clipsValue;  // rpm over the limit
  float master;
  float load;
  float onLoadVolume;  // both at this clips value
  float offLoadVolume;
  float pitchMultiplier;
  const AudioSource* limiter;  // while it is in full voice, the layers are divided by `limiterDamping`
  float limiterDamping;
  float boost = 1;  // of the layers' master, though not of the limiter's

  LayerMix OnLoad(const Curve& volume, const Curve& pitch) const { return Paired(volume, pitch, load, onLoadVolume); }

  LayerMix OffLoad(const Curve& volume, const Curve& pitch) const {
    return Paired(volume, pitch, 1 - load, offLoadVolume);
  }

  // One clip for both: the load only makes it louder.
  LayerMix SimulatedLoad(const Curve& volume, const Curve& pitch) const;
  LayerMix RevLimiter(const Curve& volume, const Curve& pitch) const;

  float LoadVolume() const { return Lerp(offLoadVolume, onLoadVolume, load); }

 private:
  LayerMix Paired(const Curve& volume, const Curve& pitch, float share, float loadVolume) const;
  float Damped(float volume, float fullLimiterVolume) const;
};

}  // namespace qv
