#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"

namespace qv {

class Scene;

// The mixer groups "Mixers/..." and the clips "Sounds/...". A clip at volume 1 sits well in its group.
void RegisterSounds();

// "Vehicle", "PlayerEngine", "OpponentEngine", "Wind", "Environment" or "Ui".
std::shared_ptr<MixerGroup> MixerNamed(std::string_view name);

// "Crash1" for "Sounds/Crash1".
std::shared_ptr<AudioClip> SoundNamed(std::string_view name);

// Gives the scene its AudioManager.
void AddUiSounds(Scene& scene);

}  // namespace qv
