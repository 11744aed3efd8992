#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/reverb_preset.h"

namespace qv {

struct AudioFilter;

// `value` within its range; the lower end for one that is no number.
constexpr float Within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

constexpr float PlayablePitch(float pitch) { return Within(pitch, 0.01f, 10); }

// One clip as the listener hears it in this frame.
struct Sound {
  uint64_t id;  // the same from frame to frame
  std::shared_ptr<AudioClip> clip;
  float position;  // seconds into the clip
  bool loop;
  float gain;
  float pitch;
  float pan;  // -1 left to 1 right
  float reverb;
  const Mixer* mixer;
  const AudioFilter* filter;
};

}  // namespace qv
