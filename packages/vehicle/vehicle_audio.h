#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace qv {

struct VehicleSound {
  std::shared_ptr<AudioClip> clip;
  float minDistance = 5;
  float maxDistance = 60;
  float volume = 1;
  bool loop = false;
};

// A source placed in the world, on a new child of `parent`, that plays into the vehicles' mixer. It is not started.
AudioSource& NewAudioSource(Object& parent, std::string name, VehicleSound sound);

}  // namespace qv
