/*
 * Plays short sounds by type through sources built once, at the start. OnStart gives each listed
 * sound a source of its own, Play passes a request to the current instance, and PlaySound finds
 * the entry and starts its source. The button component turns pointer events into such requests,
 * each behind its own switch.
 */
#include "app/audio_manager.h"

#include "engine/audio/audio.h"

namespace qv {

void AudioManager::Play(SoundType type) {
  if (instance) instance->PlaySound(type);
}

void AudioManager::SetNonMenuAudioEnabled(bool enabled) { Audio::SetListenerPaused(!enabled); }

void AudioManager::PlaySound(SoundType type) {
  // The first entry of a type wins. A type that isn't listed, or an entry whose source OnStart
  // hasn't made yet, stays silent.
  const auto sound = std::ranges::find(sounds, type, &Sound::soundType);
  if (sound != sounds.end() && sound->audioSource) sound->audioSource->Play();
}

void AudioManager::OnStart() {
  for (Sound& sound : sounds) {
    AudioSource& source = Owner().Add<AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.pitch = sound.pitch;
    source.output = GroupOf(sound.soundType);
    // Only a sound routed to the default group's mixer goes on while SetNonMenuAudioEnabled(false)
    // holds the listener paused.
    source.ignoresListenerPause = source.output && audioMixerGroup && source.output->mixer == audioMixerGroup->mixer;
    sound.audioSource = source;
  }
}

// A custom entry wins even if its group is null: the sound then has no output group instead of the
// default one.
const std::shared_ptr<MixerGroup>& AudioManager::GroupOf(SoundType type) const {
  const auto custom = std::ranges::find(customAudioMixerGroups, type, &CustomAudioMixerGroup::soundType);
  return custom != customAudioMixerGroups.end() ? custom->audioMixerGroup : audioMixerGroup;
}

void AudioPlayer_Button::OnPointerClick(const Pointer&) {
  if (playSoundOnButtonClick) AudioManager::Play(clickSoundType);
}

void AudioPlayer_Button::OnPointerDown(const Pointer&) {
  if (playSoundOnPointerDown) AudioManager::Play(pointerDownSoundType);
}

void AudioPlayer_Button::OnPointerUp(const Pointer&) {
  if (playSoundOnPointerUp) AudioManager::Play(pointerUpSoundType);
}

}  // namespace qv
