/*
 * Keeps the figures of one highway run and decides when it ends. Each frame OnUpdate takes the
 * car's speed and from it counts distance, score, streaks and the mode's own clock or bomb, while
 * OnStep casts a ray to each side to find near misses. Collisions break the combo and, depending
 * on the mode, damage the bomb or end the run. Every ending goes through OnGameOver, whose
 * gameOver flag halts the counting until ResumeGame clears it.
 */
#include "gameplay/run/player_handler.h"

#include "app/audio_manager.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/highway/highway_properties.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_audio.h"

namespace qv {

namespace {

using Mode = QZ_GamePlayHandler::Mode;

// 100 km/h earns 5 points a second.
constexpr float kScorePerKmhSecond = 0.05f;
constexpr float kComboSeconds = 2;
constexpr float kBombSpeed = 80;  // km/h

// Slower than this (km/h), or farther from the road, the car is put back on it.
constexpr float kStalledSpeed = 5;
constexpr Vec2 kOffRoad{110, 10};

const QZ_PelaxoProperties& Properties() { return *QZ_PelaxoProperties::Instance(); }

// Counts a stretch of time for as long as it lasts.
void CountStreak(bool lasts, float& current, float& total) {
  // The current streak falls back to 0 as soon as the condition fails; the total keeps what it
  // has.
  current = lasts ? current + Clock::Delta() : 0;
  if (lasts) total += Clock::Delta();
}

// How fast the car ran into the other thing, in m/s, leaving out what only pressed it from above or below.
float ImpactOf(const Collision& collision, Vec3 up) {
  // Needs at least one contact point; with just one, first and last are the same.
  const Vec3 first = collision.points.front().normal;
  const Vec3 last = collision.points.back().normal;
  const float level = 1 - std::abs(glm::dot(up, last)) - std::abs(glm::dot(up, first));
  const Vec3 velocity = collision.relativeVelocity * level;
  return std::max(std::abs(glm::dot(last, velocity)), std::abs(glm::dot(first, velocity)));
}

}  // namespace

int QZ_PlayerHandler::minimumSpeedForGainScore() { return Properties()._minimumSpeedForGainScore; }

int QZ_PlayerHandler::minimumSpeedForHighSpeed() { return Properties()._minimumSpeedForHighSpeed; }

void QZ_PlayerHandler::OnGameOver() {
  if (gameOver) return;
  OnPlayerDied.Raise(*this);
  gameOver = true;
  carController->canControl = false;
  carController->engineRunning = false;
}

// Score, combo and the rest carry on. timeLeft is not refilled either: a time attack that ended at
// 0 ends again on the next update unless the caller adds time.
void QZ_PlayerHandler::ResumeGame() {
  gameOver = false;
  carController->canControl = true;
  carController->engineRunning = true;
  ResetPlayerPosition();
}

void QZ_PlayerHandler::ResetPlayerPosition() {
  const Vec3 position{0, 2, Owner().Position().z + 10};
  carController->Transport(position, {});
  // 20 m/s is 72 km/h, well above kStalledSpeed, so the car is not taken for stalled again once
  // its speed is read anew.
  rigid->SetVelocity({0, 0, 20});
  // Without this the jump of 10 m would count as distance driven.
  previousPosition = position;
  justReset = true;

  // The cars that were alongside are about to vanish, which is no near miss.
  currentTrafficCarLeft = currentTrafficCarRight = nullptr;
  if (auto* traffic = QZ_TrafficPooling::Instance()) traffic->DisableCarsNearby(position);
}

void QZ_PlayerHandler::OnCollisionEnter(const Collision& collision) {
  const auto threshold = float(Properties()._minimumCollisionForGameOver);
  // A light brush ends here and leaves the combo alone. A harder hit on anything breaks it, but
  // only traffic goes on to cost health or the run.
  if (ImpactOf(collision, Owner().Up()) < threshold) return;
  combo = 0;

  const float relativeSpeed = glm::length(collision.relativeVelocity);
  // The layer's mask is compared for equality, so trafficCarsLayer must hold exactly one layer.
  if (relativeSpeed < threshold || MaskOf(collision.other.Owner().Layer()) != Properties().trafficCarsLayer) return;
  const Mode mode = QZ_GamePlayHandler::Instance()->mode;
  // A hit at 30 m/s takes 15 of the 100 health. An empty bomb goes off in RunBomb, not here.
  if (mode == Mode::Bomb) bombHealth -= relativeSpeed * 0.5f;
  if (mode == Mode::Endless) OnGameOver();
}

void QZ_PlayerHandler::OnCreate() {
  carController = Owner().GetInParents<CarController>();
  rigid = carController->rigid;
}

void QZ_PlayerHandler::OnEnable() {
  OnPlayerSpawned.Raise(*this);
  carController->StartEngine();
  // The component may be enabled again, and the horn is made only the first time.
  if (hornSource) return;
  hornSource = NewAudioSource(Owner(), "Horn",
                              {.clip = Properties().hornClip, .minDistance = 10, .maxDistance = 100, .loop = true});
}

void QZ_PlayerHandler::OnStep() {
  justReset = false;
  if (gameOver) return;
  CheckNearMiss(Side::Left, currentTrafficCarLeft);
  CheckNearMiss(Side::Right, currentTrafficCarRight);
}

void QZ_PlayerHandler::OnUpdate() {
  const QZ_GamePlayHandler* run = QZ_GamePlayHandler::Instance();
  if (gameOver || !run || !run->gameStarted) return;
  // Comes first, as the steps below all work with this speed.
  speed = carController->speed;
  CountDistance();
  CountSpeed(*run);
  if (run->mode == Mode::TimeAttack) RunDownTime();
  if (run->mode == Mode::Bomb) RunBomb();
  comboTime += Clock::Delta();
  if (comboTime >= kComboSeconds) combo = 0;
  CheckStatus();
}

void QZ_PlayerHandler::CountDistance() {
  const Vec3 position = Owner().Position();
  // The first update has no previous position and adds 0. Only travel along the road counts, in
  // either direction.
  distance += std::abs(previousPosition.value_or(position).z - position.z) / 1000;
  previousPosition = position;
}

void QZ_PlayerHandler::CountSpeed(const QZ_GamePlayHandler& run) {
  if (speed >= float(minimumSpeedForGainScore())) score += speed * Clock::Delta() * kScorePerKmhSecond;
  const auto highSpeed = float(minimumSpeedForHighSpeed());
  CountStreak(speed >= highSpeed, highSpeedCurrent, highSpeedTotal);
  // Driving on the oncoming side counts from half the high speed: if that is 100, then from 50.
  CountStreak(speed >= highSpeed / 2 && run.IsOncomingSide(Owner().Position().x), opposideDirectionCurrent,
              opposideDirectionTotal);
}

void QZ_PlayerHandler::RunDownTime() {
  timeLeft -= Clock::Delta();
  if (timeLeft >= 0) return;
  timeLeft = 0;
  OnGameOver();
}

void QZ_PlayerHandler::RunBomb() {
  // Nothing burns until the car has first passed 80 km/h, and the update in which it does only
  // arms the bomb. After that a full bomb lasts 10 seconds below that speed, and wins health back
  // at half the rate above it.
  if (bombTriggered) bombHealth += (speed > kBombSpeed ? 5.f : -10.f) * Clock::Delta();
  if (speed > kBombSpeed) bombTriggered = true;
  bombHealth = std::clamp(bombHealth, 0.f, 100.f);
  if (bombHealth > 0) return;
  Instantiate(Properties().explosionEffect, Owner().Position(), Owner().Rotation());
  OnGameOver();
}

void QZ_PlayerHandler::CheckStatus() {
  // The run may have ended earlier in this same update. After a reset the speed is still the old
  // one, and without this check each further frame would move the car another 10 m on.
  if (gameOver || justReset) return;
  const Vec3 position = Owner().Position();
  if (speed < kStalledSpeed || std::abs(position.x) > kOffRoad.x || std::abs(position.y) > kOffRoad.y) {
    ResetPlayerPosition();
  }
}

// A near miss counts when the ray comes free of a car, not when it first touches one. If another
// car is hit in the very next step, it takes the first one's place and the first is not counted.
void QZ_PlayerHandler::CheckNearMiss(Side side, Ref<Object>& currentTrafficCar) {
  const Vec3 direction = side == Side::Left ? -Owner().Right() : Owner().Right();
  if (const auto hit = Physics::Raycast(nearMissCheckTransform->Position(), direction, nearMissCheckDistance,
                                        Properties().trafficCarsLayer)) {
    currentTrafficCar = hit->collider->Owner();
  } else if (Object* car = std::exchange(currentTrafficCar, nullptr)) {
    // The car has already been forgotten, so one passed too slowly is not made up for later.
    if (speed > float(minimumSpeedForGainScore())) CountNearMiss(side, *car);
  }
}

void QZ_PlayerHandler::CountNearMiss(Side side, Object& car) {
  passedCar = car;
  ++nearMisses;
  maxCombo = std::max(maxCombo, ++combo);
  comboTime = 0;
  // The first miss would give 0.67 and is raised to 1, so 100 points. A combo of 3 gives 200, and
  // from 30 on it stays at 2000.
  const float points = std::clamp(float(combo) / 1.5f, 1.f, 20.f) * 100;
  score += points;
  OnNearMiss.Raise(*this, TruncateToInt(points), side);
  AudioManager::Play(SoundType::NearMiss);
}

}  // namespace qv
