/*
 * Resolves the stored mixer path to its group anew on each call.
 */
#include "packages/vehicle/vehicle_settings.h"

#include "engine/audio/mixer.h"
#include "engine/scene/resources.h"

namespace qv {

std::shared_ptr<MixerGroup> VehicleSettings::AudioMixer() const { return Resources::Load<MixerGroup>(audioMixer); }

}  // namespace qv
