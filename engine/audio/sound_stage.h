#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/output.h"
#include "engine/core/service.h"

namespace qv {

// The service behind all sound. It moves every source on in time and, while there is an output, works out what the
// listener hears of each.
class SoundStage : public Trackable {
 public:
  std::vector<AudioSource*> sources;  // those with something to play
  std::vector<AudioListener*> listeners;
  std::vector<AudioReverbZone*> reverbZones;
  std::unique_ptr<AudioOutput> output;
  uint64_t lastPlaybackId = 0;
  float listenerVolume = 1;
  bool listenerPaused = false;

  SoundStage();

  int VoiceCount();

 private:
  struct Reverb {
    ReverbPreset preset = ReverbPreset::Off;
    float amount = 0;
  };

  void Present();
  bool Runs(const AudioSource& source) const;
  Reverb ReverbAtListener() const;
  void Listen(float reverb);
  void Hear(AudioSource& source, float reverb);

  std::vector<Sound> sounds;
};

}  // namespace qv
