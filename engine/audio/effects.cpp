/*
 * Holds the EFX objects of an open output: one echo, one reverb, an equalizer for each mixer that
 * needs one, and a single filter reused for every voice. Tune() sets the shared echo and reverb
 * for the frame, then Route() connects each voice to the slots with the gains of its sound. The
 * output's context must be current for all of it, construction included.
 */
#include "engine/audio/effects.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/audio_source.h"

namespace qv {
namespace {

// These are the send numbers of a voice, so there must be as many as kSends, which the context is
// asked for.
enum Send { kEqualizerSend, kEchoSend, kReverbSend };

// In the order of Mixer::Band, since one index serves both.
constexpr std::array kBandGains = {AL_EQUALIZER_LOW_GAIN, AL_EQUALIZER_MID1_GAIN, AL_EQUALIZER_MID2_GAIN,
                                   AL_EQUALIZER_HIGH_GAIN};
constexpr float kEchoLevel = 0.4f;  // of a full wet mix; louder, so short an echo sounds like a pipe

struct Room {
  float decaySeconds;
  float gain;
  float trebleGain;
};

constexpr Room RoomOf(ReverbPreset preset) {
  switch (preset) {
    case ReverbPreset::Garage: return {1.5f, 0.3f, 0.7f};
    case ReverbPreset::Tunnel: return {2.8f, 0.45f, 0.5f};
    default: return {0.4f, 0.3f, 0.6f};
  }
}

float HighPassResponse(float cutoff, float hertz) { return hertz / std::hypot(hertz, cutoff); }

}  // namespace

AudioEffects::Unit::Unit(int type) {
  alGenAuxiliaryEffectSlots(1, &slot);
  alGenEffects(1, &effect);
  alEffecti(effect, AL_EFFECT_TYPE, type);
  // Route() sets the send levels itself, so OpenAL must not adjust them by position.
  alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, AL_FALSE);
}

// A slot copies the effect when it is attached, so changed settings are not heard until this is
// called again.
void AudioEffects::Unit::Apply() const { alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, ALint(effect)); }

AudioEffects::AudioEffects() : echo(AL_EFFECT_ECHO), reverb(AL_EFFECT_NULL) {
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
}

void AudioEffects::Tune(std::span<const Sound> sounds, ReverbPreset preset) {
  // The sounds come loudest first, so the first match is the loudest. With no match the echo keeps
  // its last settings.
  const auto echoing =
      std::ranges::find_if(sounds, [](const Sound& s) { return s.filter && s.filter->echoWetMix > 0; });
  if (echoing != sounds.end()) TuneEcho(*echoing->filter);
  if (std::exchange(reverbPreset, preset) != preset) TuneReverb(preset);
}

void AudioEffects::Route(unsigned voice, const Sound& sound) {
  const float cutoff = sound.filter ? Within(sound.filter->highPassCutoff, 0, 20000) : 0;
  const float wet = sound.filter ? Within(sound.filter->echoWetMix, 0, 1) * kEchoLevel : 0;
  const auto send = [&](Send index, unsigned slot, float gain) {
    // Slot 0 disconnects the send, so a reused voice loses the routes of its former sound.
    alSource3i(voice, AL_AUXILIARY_SEND_FILTER, gain > 0 ? ALint(slot) : 0, index, Filtered(gain, cutoff));
  };
  // An equalized sound is heard through its mixer's equalizer alone.
  const bool equalized = sound.mixer && sound.mixer->Equalizer();
  alSourcei(voice, AL_DIRECT_FILTER, equalized ? Filtered(0, 0) : Filtered(1, cutoff));
  send(kEqualizerSend, equalized ? EqualizerSlot(*sound.mixer) : 0, equalized);
  send(kEchoSend, echo.slot, wet);
  send(kReverbSend, reverb.slot, sound.reverb);
}

void AudioEffects::TuneEcho(const AudioFilter& tuning) {
  alEffectf(echo.effect, AL_ECHO_DELAY, Within(tuning.echoDelay / 1000, 0.001f, AL_ECHO_MAX_DELAY));
  alEffectf(echo.effect, AL_ECHO_LRDELAY, 0.011f);
  alEffectf(echo.effect, AL_ECHO_FEEDBACK, Within(tuning.echoDecayRatio, 0, 0.9f));
  echo.Apply();
}

void AudioEffects::TuneReverb(ReverbPreset preset) {
  alEffecti(reverb.effect, AL_EFFECT_TYPE, preset == ReverbPreset::Off ? AL_EFFECT_NULL : AL_EFFECT_REVERB);
  if (preset != ReverbPreset::Off) {
    const Room room = RoomOf(preset);
    alEffectf(reverb.effect, AL_REVERB_DECAY_TIME, room.decaySeconds);
    alEffectf(reverb.effect, AL_REVERB_GAIN, room.gain);
    alEffectf(reverb.effect, AL_REVERB_GAINHF, room.trebleGain);
  }
  reverb.Apply();
}

unsigned AudioEffects::EqualizerSlot(const Mixer& mixer) {
  auto found = std::ranges::find(equalizers, &mixer, &Equalizer::mixer);
  if (found == equalizers.end()) found = equalizers.insert(found, {&mixer, Unit(AL_EFFECT_EQUALIZER)});
  // Gains are sent only when they differ from those stored, as this runs for each equalized sound
  // in every frame.
  if (std::exchange(found->gains, *mixer.Equalizer()) != *mixer.Equalizer()) {
    for (size_t band = 0; band < kBandGains.size(); ++band) {
      alEffectf(found->unit.effect, kBandGains[band],
                Within(found->gains[band], AL_EQUALIZER_MIN_LOW_GAIN, AL_EQUALIZER_MAX_LOW_GAIN));
    }
    found->unit.Apply();
  }
  return found->unit.slot;
}

// EFX's high-pass is a shelf at a fixed 250 Hz, so it is set to match a true one in the bass and in the middle. A voice
// takes a copy of the filter, so one serves all.
int AudioEffects::Filtered(float gain, float highPassCutoff) const {
  // In the bass the filter's two gains multiply. With a cutoff of 1000 Hz a true high-pass gives
  // 0.71 at 1000 Hz and 0.12 at 120 Hz, so the overall gain is 0.71 and the bass gain 0.12 / 0.71,
  // about 0.17. A cutoff of 0 gives 1 at both, which leaves the sound as it is.
  const float middle = HighPassResponse(highPassCutoff, 1000);
  alFilterf(filter, AL_HIGHPASS_GAIN, gain * middle);
  alFilterf(filter, AL_HIGHPASS_GAINLF, std::min(HighPassResponse(highPassCutoff, 120) / middle, 1.f));
  return ALint(filter);
}

}  // namespace qv
