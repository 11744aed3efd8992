#pragma once

#include "packages/vehicle/vehicle_audio.h"

// The sound sources of the simple highway's cars.
namespace qv::CreateCarSound {

enum class Start { Later, Now };  // `Now` also starts it again whenever its car is shown
enum class Afterwards { Keep, Destroy };

// Below the owner's "All Audio Sources". With both distances 0 it is not placed in the world.
AudioSource& NewAudioSource(Object& owner, std::string name, const VehicleSound& sound, Start start = Start::Later,
                            Afterwards afterwards = Afterwards::Keep);

void NewHighPassFilter(AudioSource& source, float frequency);

}  // namespace qv::CreateCarSound
