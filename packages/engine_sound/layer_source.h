#pragma once

#include "engine/audio/audio_source.h"

namespace qv {

// Where a source is made and how it carries.
struct SourceSetup {
  Ref<Object> holder;
  std::shared_ptr<MixerGroup> output;
  std::shared_ptr<AudioFilter> filter;
  float minDistance = 1;
  float maxDistance = 250;
  float dopplerLevel = 1;
  float spatialBlend = 1;
  float spread = 0;
  AudioSource::Rolloff rolloff = AudioSource::Rolloff::Logarithmic;

  // Silent, and not started.
  AudioSource& Create() const;
};

// What a layer should sound like in this frame.
struct LayerMix {
  float volume = 0;
  float pitch = 1;
  float level = volume;  // what decides whether it is worth playing
};

// What becomes of a layer that is out of earshot or too quiet.
enum class Optimisation { Off, PauseSlowly, Destroy, PauseFastly };

struct Thrift {
  Optimisation mode = Optimisation::Off;
  float level = 0;
  bool audible = true;
};

// The source of one layer, made when it is first needed.
class LayerSource {
 public:
  AudioSource* Get() const { return source; }

  // Keeps the clip looping at that mix. Without a clip it does nothing.
  void Loop(const std::shared_ptr<AudioClip>& clip, const SourceSetup& setup, LayerMix mix, Thrift thrift = {});

  // For one-shots.
  AudioSource& Ensure(const SourceSetup& setup);

  void Restart(std::shared_ptr<AudioClip> clip);
  void Destroy();

 private:
  Ref<AudioSource> source;
};

// An on-load and an off-load source.
struct LayerPair {
  LayerSource on;
  LayerSource off;

  void Destroy() {
    on.Destroy();
    off.Destroy();
  }
};

}  // namespace qv
