/*
 * Once a frame, turns the playing sources into a list of sounds as the listener hears them and
 * hands it to the output. Present() finds the reverb, has Listen() build the list through Hear(),
 * plays it, and then moves the running sources on, so that a new playback is heard from its
 * beginning. Without an output the sources still move on, but the list is built just when
 * VoiceCount() asks.
 */
#include "engine/audio/sound_stage.h"

#include "engine/audio/audio.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"

namespace qv {
namespace {

constexpr float kSpeedOfSound = 343;  // m/s
constexpr float kInaudible = 0.001f;

float Attenuation(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1;
  if (distance >= source.maxDistance) return 0;
  const float along = InverseLerp(source.minDistance, source.maxDistance, distance);
  if (source.rolloff == AudioSource::Rolloff::Linear) return 1 - along;
  return source.minDistance / distance * SmoothStep(1, 0.7f, along);
}

// Drawing away at 34.3 m/s gives 1 / 1.1, about 0.91. The limits hold the result between 0.5 and 2
// and keep the divisor off 0.
float DopplerFactor(float recession) { return 1 / Within(1 + recession / kSpeedOfSound, 0.5f, 2); }

}  // namespace

SoundStage::SoundStage() {
  Frame().present.Subscribe(*this, [this] { Present(); });
  App().onPauseChanged.Subscribe(*this, [this](bool paused) {
    if (output) output->Suspend(paused);
  });
}

int SoundStage::VoiceCount() {
  if (!output) Listen(0);
  return int(sounds.size());
}

void SoundStage::Present() {
  const float seconds = Clock::RealDelta();
  if (output) {
    const Reverb reverb = ReverbAtListener();
    Listen(reverb.amount);
    output->Play(sounds, reverb.preset, seconds);
  }
  std::erase_if(sources, [&](AudioSource* source) {
    if (Runs(*source)) source->Advance(seconds);
    // The flag must agree with the list, as Begin() and the destructor go by it. A paused source
    // keeps its playbacks and so stays listed.
    source->listed = !source->playbacks.empty();
    return !source->listed;
  });
}

bool SoundStage::Runs(const AudioSource& source) const {
  return source.IsPlaying() && (!listenerPaused || source.ignoresListenerPause);
}

SoundStage::Reverb SoundStage::ReverbAtListener() const {
  Reverb strongest;
  if (listeners.empty()) return strongest;
  for (const AudioReverbZone* zone : reverbZones) {
    const float distance = glm::distance(zone->Owner().Position(), listeners.back()->Owner().Position());
    // With distances of 10 and 15, a listener 12 away gets (15 - 12) / (15 - 10) = 0.6.
    const float amount =
        distance <= zone->minDistance ? 1 : InverseLerp(zone->maxDistance, zone->minDistance, distance);
    if (zone->preset != ReverbPreset::Off && amount > strongest.amount) strongest = {zone->preset, amount};
  }
  return strongest;
}

void SoundStage::Listen(float reverb) {
  sounds.clear();
  for (AudioSource* source : sources) {
    if (Runs(*source) && !source->mute) Hear(*source, reverb);
  }
  // The order decides which sounds are cut below, and which one sets the echo.
  std::ranges::sort(sounds, std::greater(), &Sound::gain);
  if (sounds.size() > Audio::kMaxVoices) sounds.resize(Audio::kMaxVoices);
}

void SoundStage::Hear(AudioSource& source, float reverb) {
  const Mixer* mixer = source.output ? source.output->mixer.get() : nullptr;
  const float blend = Within(source.spatialBlend, 0, 1);
  float gain = Within(source.volume, 0, 1) * listenerVolume * (mixer ? mixer->Gain() : 1);
  float pitch = source.pitch;
  float pan = 0;
  // With no listener, a placed sound plays unattenuated and in the middle.
  if (blend > 0 && !listeners.empty()) {
    const Object& ears = listeners.back()->Owner();
    const Vec3 offset(source.Owner().PrecisePosition() - ears.PrecisePosition());
    // Leaves before Track() can store a distance that is not finite.
    if (!IsFinite(offset)) return;
    const float distance = glm::length(offset);
    // Track() has to come before Linger(), since after a gap in frames it clears the level that
    // Linger() fades from.
    pitch *= DopplerFactor(source.recession.Track(distance) * source.dopplerLevel * blend);
    gain *= Lerp(1.f, source.recession.Linger(Attenuation(source, distance)), blend);
    // What is at arm's length does not leap from ear to ear.
    const float side = glm::dot(offset, ears.Right()) / std::max(distance, 1.f);
    // A spread of 90 halves the pan, and one of 180 brings it to 0.
    pan = Within(side * blend * Within(1 - source.spread / 180, 0, 1), -1, 1);
  }
  for (const auto& playback : source.playbacks) {
    const float level = Within(gain * playback.volumeScale, 0, AudioOutput::kMaxGain);
    // A playback too quiet to hear takes no voice, yet Advance() still moves it on.
    if (level < kInaudible) continue;
    sounds.push_back({playback.id, playback.clip, playback.position, source.loop && !playback.oneShot, level,
                      PlayablePitch(pitch), pan, reverb * blend, mixer, source.filter.get()});
  }
}

}  // namespace qv
