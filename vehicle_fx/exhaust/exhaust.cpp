/*
 * Runs one exhaust pipe: smoke at low speed, and a flame with light, sound and lens glare. If the
 * backfire is controlled externally, OnStart makes no flameSource, so OnUpdate leaves Flame out
 * and bursts come through EmitExternalFlame. Otherwise Flame decides in each frame whether to
 * burn. Glare scales with the flame light, so it comes last and works for both kinds.
 */
#include "vehicle_fx/exhaust/exhaust.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_audio.h"
#include "packages/vehicle/vehicle_scene.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {
namespace {

constexpr float kSmokesBelowSpeed = 20;  // km/h
constexpr float kSmokingThrottle = 0.35f;

constexpr float kLiftedThrottle = 0.25f;
constexpr float kLowestFlameRpm = 5000, kHighestFlameRpm = 6500;
constexpr float kLongestFlame = 0.5f;  // seconds

}  // namespace

void KVS_Exhaust::EmitExternalFlame(Color color, float lifetime, float size, int count) {
  if (!externallyControlledBackfire || !flame) return;
  const ParticleSystem::Emission own = flame->emission;
  // Very short requests are lengthened: 0.07 seconds becomes 0.25 if that is the flame's own
  // lifetime. The floor itself stays between 0.18 and 0.3.
  lifetime = std::max(lifetime, std::clamp(own.lifetime, 0.18f, 0.3f));
  flame->emission.color = color;
  flame->emission.lifetime = lifetime;
  flame->emission.size = std::max(size, 0.1f);
  flame->Burst(std::max(count, 3));
  // Puts the flame's own settings back, so that the request shapes this burst alone.
  flame->emission = own;

  if (!flameLight) return;
  flameLight->color = color;
  flameLight->intensity = std::max(1.5f * size, 1.f);
  // An earlier burst's routine would otherwise put out the new light too soon.
  dousing.Stop();
  dousing = StartRoutine(DouseLight(lifetime));
}

void KVS_Exhaust::OnStart() {
  if (VehicleSettings::Instance().dontUseAnyParticleEffects) return Owner().Destroy();
  carController = Owner().GetInParents<CarController>();
  particle = Owner().Get<ParticleSystem>();
  lensFlare = Owner().GetInChildren<LensFlare>();
  if (!flame) return;
  flame->emission.enabled = false;
  flameLight = flame->Owner().GetInChildren<Light>();
  if (flameLight) flameLight->intensity = 0;
  if (externallyControlledBackfire) return;
  flameSource =
      NewAudioSource(Owner(), "Exhaust Flame AudioSource", {.minDistance = 10, .maxDistance = 25, .volume = 0.5f});
}

void KVS_Exhaust::OnUpdate() {
  if (!carController || !particle) return;
  Smoke();
  if (!flameLight) return;
  if (flameSource) Flame();
  if (lensFlare && lensFlare->Enabled()) Glare();
}

void KVS_Exhaust::Smoke() {
  ParticleSystem::Emission& smoke = particle->emission;
  const bool revving = carController->throttleInput > kSmokingThrottle;
  smoke.enabled = carController->engineRunning && carController->speed < kSmokesBelowSpeed;
  smoke.rate = revving ? maxEmission : minEmission;
  smoke.speed = revving ? maxSpeed : minSpeed;
  smoke.size = revving ? maxSize : minSize;
}

void KVS_Exhaust::Flame() {
  // Counts the seconds burnt since the throttle was last open. The reset comes before ShouldBurn,
  // which reads it, so each lift-off has its half second anew.
  if (carController->throttleInput >= kLiftedThrottle) flameTime = 0;
  flame->emission.enabled = ShouldBurn();
  if (!flame->emission.enabled) {
    flameLight->intensity = 0;
    return flameSource->Stop();
  }
  flameTime += Clock::Delta();
  flameLight->color = flame->emission.color = carController->boostInput >= kFlamingBoost ? boostFlameColor : flameColor;
  // A new random share in each frame makes the light flicker, between 0.75 and 3 at a pitch of 1.
  flameLight->intensity = flameSource->pitch * 3 * random.Range(0.25f, 1.f);
  if (!flameSource->IsPlaying()) PlayFlameSound();
}

bool KVS_Exhaust::ShouldBurn() const {
  const CarController& car = *carController;
  const bool overrun = car.useExhaustFlame && car.throttleInput <= kLiftedThrottle && flameTime <= kLongestFlame &&
                       car.engineRPM >= kLowestFlameRpm && car.engineRPM <= kHighestFlameRpm;
  // Boost and preview need only a running engine; the limits on revs, throttle and time apply to
  // the overrun alone.
  return car.engineRunning && (overrun || car.boostInput >= kFlamingBoost || previewFlames);
}

void KVS_Exhaust::PlayFlameSound() {
  const std::vector<std::string>& clips = VehicleSettings::Instance().exhaustFlameClips;
  if (clips.empty()) return;
  flameSource->clip = Resources::Load<AudioClip>(random.Pick(clips));
  flameSource->Play();
}

// Brightest when the camera looks straight up the pipe from close by.
void KVS_Exhaust::Glare() {
  const Camera* camera = VehicleScene::Instance().activeMainCamera;
  if (!camera) return;
  const Vec3 toCamera = camera->Owner().Position() - Owner().Position();
  // Falls by about a ninetieth per degree: 1 straight on, about 0.5 at 45 degrees, and 0 from just
  // past 90.
  const float facing = std::max(1 - 0.0111f * AngleBetween(Owner().Forward(), toCamera), 0.f);
  // Gives 1 at a distance of 2. The lower bound on the distance caps it at 20 and avoids dividing
  // by zero.
  const float nearness = 2 / std::max(glm::length(toCamera), 0.1f);
  lensFlare->brightness = facing * nearness * flareBrightness * flameLight->intensity;
  lensFlare->color = flameLight->color;
}

Routine KVS_Exhaust::DouseLight(float seconds) {
  co_await Seconds(seconds);
  flameLight->intensity = 0;
}

}  // namespace qv
