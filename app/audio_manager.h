#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/pointer.h"

namespace qv {

// A scene's short sounds. Those on its own mixer are menu sounds, and are heard while the game is paused.
class AudioManager : public Component {
 public:
  enum class SoundType {
    PointerClick,
    PointerDown,
    PointerUp,
    ButtonClickBack,
    ButtonClickCancel,
    ButtonClickOption,
    ResultShown = 7,
    NearMiss,
    CashConfirmed,
    ChatMessage,
  };

  struct Sound {
    SoundType soundType;
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    Ref<AudioSource> audioSource;  // made at the start
  };

  struct CustomAudioMixerGroup {
    std::shared_ptr<MixerGroup> audioMixerGroup;
    SoundType soundType;
  };

  static inline Ref<AudioManager> instance;

  std::shared_ptr<MixerGroup> audioMixerGroup;
  std::vector<Sound> sounds;
  std::vector<CustomAudioMixerGroup> customAudioMixerGroups;

  static AudioManager* Instance() { return instance; }

  // Through the scene's manager, if it has one.
  static void Play(SoundType type);

  static void SetNonMenuAudioEnabled(bool enabled);

  void PlaySound(SoundType type);

 protected:
  void OnCreate() override { instance = this; }

  void OnStart() override;

 private:
  const std::shared_ptr<MixerGroup>& GroupOf(SoundType type) const;
};

using SoundType = AudioManager::SoundType;

// Add it before the button, which may hide its object when clicked.
class AudioPlayer_Button : public Component, public PointerListener {
 public:
  bool playSoundOnButtonClick = true;
  SoundType clickSoundType = SoundType::PointerClick;
  bool playSoundOnPointerDown = true;
  SoundType pointerDownSoundType = SoundType::PointerDown;
  bool playSoundOnPointerUp = true;
  SoundType pointerUpSoundType = SoundType::PointerUp;

  void OnPointerClick(const Pointer&) override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
};

}  // namespace qv
