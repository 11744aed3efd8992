/*
 * Builds a positional audio source on a child object of its own, so that sounds sharing a parent
 * keep separate ranges, volumes and loop flags.
 */
#include "packages/vehicle/vehicle_audio.h"

#include "packages/vehicle/vehicle_settings.h"

namespace qv {

AudioSource& NewAudioSource(Object& parent, std::string name, VehicleSound sound) {
  AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = std::move(sound.clip);
  source.output = VehicleSettings::Instance().AudioMixer();
  source.minDistance = sound.minDistance;
  source.maxDistance = sound.maxDistance;
  source.volume = sound.volume;
  source.loop = sound.loop;
  source.spatialBlend = 1;
  return source;
}

}  // namespace qv
