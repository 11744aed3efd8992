/*
 * Gives a traffic car an engine clip chosen by its mass, and a separate source for the whoosh that
 * PassingWhoosh works with.
 */
#include "content/cars/effects/traffic_sounds.h"

#include "content/sounds/sounds.h"
#include "gameplay/traffic/traffic_car.h"
#include "packages/vehicle/vehicle_audio.h"
#include "vehicle_fx/sound/passing_whoosh.h"

namespace qv {

void AddTrafficSounds(QZ_TrafficCar& car, float mass) {
  // Each bound belongs to the heavier class: exactly 1450 is already a large car, and exactly 4000
  // a lorry.
  constexpr float kLargeCar = 1450, kLorry = 4000;
  car.engineSound = SoundNamed(mass < kLargeCar ? "TrafficEngine"
                               : mass < kLorry  ? "LargeTrafficEngine"
                                                : "LorryEngine");

  AudioSource& air =
      NewAudioSource(car.Owner(), "Whoosh", {.clip = SoundNamed("Whoosh"), .minDistance = 5, .maxDistance = 45});
  air.output = MixerNamed("Environment");
  air.dopplerLevel = 0;  // its fall in pitch is in the clip
  car.Owner().Add<PassingWhoosh>().source = air;
}

}  // namespace qv
