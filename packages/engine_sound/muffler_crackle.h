#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"

namespace qv {

// The crackles of an exhaust as heard from one seat. It sits directly below an engine sound; others play it.
class MufflerCrackle : public Component {
 public:
  std::vector<std::shared_ptr<AudioClip>> crackleClip;
  Curve crackleVolCurve{{0, 1}};  // over rpm as a share of the limit
  float masterVolume = 1;
  float playTime = 1;  // seconds, at most
  float minDistance = 5;
  float maxDistance = 120;
  std::shared_ptr<MixerGroup> audioMixer;  // empty: the engine sound's
};

}  // namespace qv
