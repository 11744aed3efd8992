#pragma once

#include <span>

#include "engine/audio/sound.h"

namespace qv {

// The equalizers, the echo and the reverb of an open output, and the way of each voice through them. They go with the
// output's context.
class AudioEffects {
 public:
  static constexpr int kSends = 3;

  AudioEffects();

  // There is one echo, which the loudest sound with an echo sets.
  void Tune(std::span<const Sound> sounds, ReverbPreset preset);
  void Route(unsigned voice, const Sound& sound);

 private:
  struct Unit {
    unsigned slot = 0;
    unsigned effect = 0;

    explicit Unit(int type);
    void Apply() const;
  };

  struct Equalizer {
    const Mixer* mixer;
    Unit unit;
    Mixer::BandGains gains{};
  };

  void TuneEcho(const AudioFilter& tuning);
  void TuneReverb(ReverbPreset preset);
  unsigned EqualizerSlot(const Mixer& mixer);
  int Filtered(float gain, float highPassCutoff) const;

  std::vector<Equalizer> equalizers;
  Unit echo;
  Unit reverb;
  ReverbPreset reverbPreset = ReverbPreset::Off;
  unsigned filter = 0;
};

}  // namespace qv
