/*
 * Moves one traffic car along its lane. Each physics step eases it sideways to the x of
 * linePosition, turns it to its heading and brings its velocity up to desiredSpeed, which Wheels
 * also uses to spin the wheels. Without a linePosition the step does nothing.
 */
#include "gameplay/simple_highway/highway_traffic_car.h"

#include "engine/core/random.h"
#include "gameplay/simple_highway/create_car_sound.h"
#include "gameplay/traffic/traffic_car.h"

namespace qv {
namespace {

constexpr float kCruisingShare = 0.8f;
constexpr float kAgility = 3;  // per second
constexpr float kSpinDamping = 10;

}  // namespace

void HighwayTrafficCar::OnReAligned() {
  // Drawn from the speed saved in OnCreate, not from the last draw, or the car would get faster
  // with each new placing. A saved 20 gives 20 to 30, so it cruises at 16 to 24.
  maximumSpeed = Random().Range(_maximumSpeed, 1.5f * _maximumSpeed);
  rigid->SetVelocity({});
}

void HighwayTrafficCar::OnCreate() {
  _maximumSpeed = maximumSpeed;
  rigid = Owner().Get<Body>();
  QZ_TrafficCar::SetUpBody(*rigid);
  if (!bodyCollider) bodyCollider = Owner().GetInChildren<BoxCollider>();
  AudioSource& engine = CreateCarSound::NewAudioSource(
      Owner(), "Engine Sound", {.clip = engineSound, .minDistance = 2, .maxDistance = 5, .loop = true},
      CreateCarSound::Start::Now);
  engine.pitch = 1.5f;
  Owner().SetLayerInChildren(MainSettings::TrafficCarsLayer);
  triggerCollider =
      QZ_TrafficCar::CreateTriggerVolume(Owner(), *bodyCollider, MainSettings::TrafficCarsBodyColliderLayer);
}

void HighwayTrafficCar::OnStep() {
  if (!linePosition) return;
  desiredSpeed = kCruisingShare * maximumSpeed;
  Vec3 position = Owner().Position();
  const float laneX = linePosition->Position().x;
  // How far the car is off its lane, as a share of the lane's own distance from the center: at x 5
  // with the lane at 4 it is 0.25, a quarter of maxSteerAngle. The 0.01 prevents a division by
  // zero for a lane at 0.
  const float anglePercent = std::clamp((position.x - laneX) / std::max(std::abs(laneX), 0.01f), -1.f, 1.f);
  vehicleBody->SetRotation(Heading() * Euler(0, -maxSteerAngle * anglePercent, 0));

  position.x = Lerp(position.x, laneX, Clock::kStep);
  rigid->GlideTo(position, Lerp(Owner().Rotation(), Heading(), kAgility * Clock::kStep));
  rigid->SetVelocity(Slerp(rigid->Velocity(), Owner().Forward() * desiredSpeed, kAgility * Clock::kStep));
  rigid->SetAngularVelocity(Lerp(rigid->AngularVelocity(), Vec3(0), kSpinDamping * Clock::kStep));
}

void HighwayTrafficCar::Wheels() {
  for (Object* wheel : wheelModels) {
    // Wrapped at 360, so the angle does not grow without end and lose precision.
    wheelRotation = Repeat(wheelRotation + desiredSpeed * 20 * Clock::Delta(), 360);
    wheel->SetLocalRotation(AngleAxis(wheelRotation, kRight));
  }
}

}  // namespace qv
