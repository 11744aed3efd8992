/*
 * Puts an audio manager into a scene and gives it a clip for each interface event listed, plus the
 * mixer groups they play through.
 */
#include "app/audio_manager.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scene.h"

namespace qv {

void AddUiSounds(Scene& scene) {
  using enum SoundType;
  auto& manager = scene.Add("Audio Manager").Add<AudioManager>();
  manager.audioMixerGroup = MixerNamed("Ui");
  // Clips are found by name, so each string must match one registered in ui_sounds.cpp, "Ui/"
  // included.
  manager.sounds = {
      {PointerClick, SoundNamed("Ui/Click")},
      {PointerDown, SoundNamed("Ui/Down")},
      {PointerUp, SoundNamed("Ui/Up")},
      {ButtonClickBack, SoundNamed("Ui/Back")},
      {ButtonClickCancel, SoundNamed("Ui/Cancel")},
      {ButtonClickOption, SoundNamed("Ui/Option")},
      {ResultShown, SoundNamed("Ui/Result")},
      {NearMiss, SoundNamed("Ui/NearMiss")},
      {CashConfirmed, SoundNamed("Ui/Cash")},
      {ChatMessage, SoundNamed("Ui/Chat")},
  };
  // A near miss happens on the road, and stops with it.
  manager.customAudioMixerGroups = {{MixerNamed("Environment"), NearMiss}};
}

}  // namespace qv
