#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound.h"

namespace qv {

// Where sounds are mixed to: the speakers, or memory. One at a time.
class AudioOutput {
 public:
  enum class Target { Device, Memory };

  static constexpr float kMaxGain = 4;

  // Empty when there is no such output.
  static std::unique_ptr<AudioOutput> Open(Target target);

  virtual ~AudioOutput() = default;

  // Makes these, the loudest first, what is heard for the next seconds. What is no longer among them fades out.
  virtual void Play(std::span<const Sound> sounds, ReverbPreset reverb, float seconds) = 0;
  virtual void Suspend(bool suspended) = 0;
  virtual std::vector<int16_t> TakeRecording() = 0;
};

}  // namespace qv
