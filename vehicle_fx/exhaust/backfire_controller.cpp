/*
 * Compares the car's throttle, gear and revs with those of the frame before, and answers what the
 * driver does with crackles and flames. OnUpdate therefore watches first and calls RememberDriver
 * last. Events go through TryTrigger, where cooldown and chance decide. One that passes cuts off
 * the tail and second flame of the last and may start its own as routines. Boost flames bypass
 * TryTrigger and have their own interval. Nothing happens until OnStart has found valid references
 * and made `player`.
 */
#include "vehicle_fx/exhaust/backfire_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "packages/engine_sound/layer_steps.h"
#include "packages/vehicle/car_controller.h"
#include "vehicle_fx/exhaust/exhaust.h"
#include "vehicle_fx/exhaust/exhaust_flame.h"

namespace qv {
namespace {

using enum KVS_OWD2BackfireController::BackfireProfile;
using enum KVS_OWD2BackfireController::BackfireEvent;

// One row for each BackfireProfile, in the order of the enum, since GetTuning uses the value as
// the index.
constexpr KVS_OWD2BackfireController::Tuning kTunings[] = {
    {1, 1, 0, 0, 0, 0, 1, 0, false, 0.04f, 1},
    {0.55f, 0.35f, 0.2f, 0.4f, 0.12f, 0.45f, 0.45f, 0, false, 0.05f, 1.35f},
    {0.45f, 0.3f, 0.6f, 0.8f, 0.5f, 0.75f, 0.3f, 0, false, 0.07f, 1.75f},
    {0.35f, 0.25f, 1, 1, 0.9f, 1, 0.18f, 0.25f, true, 0.09f, 2.2f},
};

constexpr Color kBackfireColor{1, 0.52f, 0.06f};
constexpr Color kBoostColor{0, 0.85f, 1};
constexpr float kBoostFlameInterval = 0.1f;  // seconds
constexpr float kLiftedThrottle = 0.05f;
// Looser than kLiftedThrottle, so a slight touch of the throttle does not end the tail of a
// lift-off.
constexpr float kOverrunThrottle = 0.1f;

}  // namespace

const KVS_OWD2BackfireController::Tuning& KVS_OWD2BackfireController::GetTuning(BackfireProfile profile) {
  return kTunings[size_t(profile)];
}

float KVS_OWD2BackfireController::GetDownshiftChainWindow(BackfireProfile profile) {
  return profile == Stock ? 0.9f : profile == Aggressive ? 0.55f : 0.7f;
}

bool KVS_OWD2BackfireController::TryTrigger(BackfireEvent event) {
  if (!player || !Accepts(event)) return false;
  const bool isLong = TakesLongPair(event);
  const CracklePair& pair = isLong ? longPair : shortPair;
  if (!CanPlayPair(pair)) return false;

  // A routine still waiting from the last backfire would otherwise crackle or flame into this one.
  tail.Stop();
  secondFlame.Stop();
  player->PlayRandomPair(pair, NormalizedRPM(), GetTuning(profile).volume);
  lastBackfireTime = Clock::Now();
  // The long pair gets no tail after it.
  if (!isLong) StartTail(event);
  TryFlame(event);
  return true;
}

void KVS_OWD2BackfireController::EmitFlame(Color color, float lifetime, float size, int count) {
  if (!carController || !carController->useExhaustFlame) return;
  // This effect replaces the flames of the separate exhausts, so the two are not seen together.
  if (realisticFlameVFX) return realisticFlameVFX->Emit(color, lifetime, size, count);
  for (KVS_Exhaust* exhaust : Owner().GetAllInChildren<KVS_Exhaust>(Search::Active)) {
    if (exhaust->Enabled()) exhaust->EmitExternalFlame(color, lifetime, size, count);
  }
}

void KVS_OWD2BackfireController::OnStart() {
  realisticFlameVFX = Owner().Get<RealisticExhaustFlameVFX>();
  if (!carController || !shortPair) {
    Log::Error("KVS/OWD2 Backfire Controller is missing required vehicle references.");
    return SetEnabled(false);
  }
  // The player is modelled on the short pair, so that one has to be playable. The long pair is
  // optional and is checked when it is about to play.
  if (!CanPlayPair(shortPair)) {
    Log::Error("KVS/OWD2 Backfire Controller has an invalid short crackle pair.");
    return SetEnabled(false);
  }
  player.emplace(Owner(), shortPair);
  // Gives the first update real values to compare with, so that it sees no shift that did not
  // happen.
  RememberDriver();
}

void KVS_OWD2BackfireController::OnUpdate() {
  if (!player || !carController) return;
  if (profile == Off || !carController->engineRunning) {
    // Disarmed, so that a closed throttle does not count as lifting off once the engine runs
    // again.
    liftOffArmed = false;
  } else {
    WatchDriver();
    WatchLimiterAndBoost();
  }
  RememberDriver();
}

void KVS_OWD2BackfireController::OnLateUpdate() {
  if (player) player->UpdateCameraMix();
}

void KVS_OWD2BackfireController::OnDisable() {
  StopRoutines();
  if (player) player->StopPair();
}

// ---- What the driver does

void KVS_OWD2BackfireController::WatchDriver() {
  const CarController& car = *carController;
  const Tuning& tuning = GetTuning(profile);
  const float revs = NormalizedRPM();
  const bool shiftStart = car.changingGear && !previousChangingGear;
  const bool downshiftEnd = !car.changingGear && previousChangingGear && car.currentGear < previousGear;

  // Lifting off takes two steps. With Sport, a throttle of 0.3 or more arms it, and a fall to 0.05
  // or less fires it once. A throttle held closed does not fire again, and a shift disarms it too.
  if (!car.changingGear && car.throttleInput >= tuning.releaseThrottle) liftOffArmed = true;
  const bool liftOff = liftOffArmed && !car.changingGear && car.throttleInput <= kLiftedThrottle;
  if (shiftStart || liftOff) liftOffArmed = false;

  // Downshifts are let through at lower revs: from 0.4 instead of 0.55 with Stock, and from 0.25
  // instead of 0.35 with Aggressive, where the floor applies.
  if (downshiftEnd && revs >= std::max(tuning.minNormalizedRPM - 0.15f, 0.25f)) {
    liftOffArmed = false;
    TryTrigger(Downshift);
  } else if (shiftStart && revs >= tuning.minNormalizedRPM && previousThrottle >= tuning.releaseThrottle) {
    // The throttle of the frame before was tested, so letting go in the very frame of the shift
    // still counts.
    TryTrigger(Shift);
  } else if (liftOff && revs >= tuning.minNormalizedRPM) {
    TryTrigger(LiftOff);
  }
}

void KVS_OWD2BackfireController::WatchLimiterAndBoost() {
  const Tuning& tuning = GetTuning(profile);
  const double now = Clock::Now();
  if (tuning.useRevLimiter && NormalizedRPM() >= 0.98f && carController->throttleInput >= 0.8f &&
      now >= nextLimiterTime) {
    TryTrigger(RevLimiter);
    // Moves on even if the event was refused. Tries come 0.09 to 0.13 seconds apart and the
    // Aggressive cooldown is 0.18, so it takes about two tries for each backfire.
    nextLimiterTime = now + Random().Range(0.09f, 0.13f);
  }
  if (carController->boostInput >= kFlamingBoost && now >= nextBoostFlameTime) {
    EmitFlame(kBoostColor, tuning.flameLifetime, 0.8f * tuning.flameSize, 1);
    nextBoostFlameTime = now + kBoostFlameInterval;
  }
}

// The gear is not taken during a shift, so a downshift is known whenever in it the gearbox moves on.
void KVS_OWD2BackfireController::RememberDriver() {
  previousThrottle = carController->throttleInput;
  previousChangingGear = carController->changingGear;
  if (!previousChangingGear) previousGear = carController->currentGear;
}

float KVS_OWD2BackfireController::NormalizedRPM() const {
  return Clamp01(ShareOf(carController->engineRPM, carController->maxEngineRPM));
}

// ---- What comes of it

bool KVS_OWD2BackfireController::Accepts(BackfireEvent event) {
  const Tuning& tuning = GetTuning(profile);
  const double now = Clock::Now();
  // The time is stored even when the downshift is refused, so a chain keeps extending the window.
  // With Sport's 0.7 seconds, downshifts at 0, 0.5 and 1 second let only the first through.
  if (event == Downshift && now - std::exchange(lastDownshiftTime, now) < GetDownshiftChainWindow(profile))
    return false;
  if (now - lastBackfireTime < tuning.cooldown) return false;
  return event == RevLimiter || Random().Chance(event == LiftOff ? tuning.liftChance : tuning.shiftBackfireChance);
}

bool KVS_OWD2BackfireController::TakesLongPair(BackfireEvent event) {
  // A downshift takes the long pair whenever there is one, so its tail in StartTail is heard only
  // without a long pair.
  return longPair && (event == Downshift || (event == LiftOff && Random().Chance(GetTuning(profile).longChance)));
}

void KVS_OWD2BackfireController::StartTail(BackfireEvent event) {
  // The upper bound is excluded.
  const auto twoOrThree = [] { return Random().Range(2, 4); };
  if (event == Downshift) {
    const int count = profile == Stock ? 1 : profile == Sport ? 2 : twoOrThree();
    tail = StartRoutine(PlayTail({count, {0.3f, 0.42f}, {0.78f, 0.55f}}));
  } else if (event == LiftOff && profile != Stock) {
    tail = StartRoutine(PlayTail({profile == Sport ? 1 : twoOrThree(), {0.38f, 0.52f}, {0.68f, 0.42f}, true}));
  }
}

void KVS_OWD2BackfireController::TryFlame(BackfireEvent event) {
  const Tuning& tuning = GetTuning(profile);
  // A shift adds 0.15: Stock rises from 0.12 to 0.27, and Aggressive passes 1, which makes its
  // flame certain.
  if (!Random().Chance(tuning.flameChance + (event == Shift ? 0.15f : event == Downshift ? 0.05f : 0))) return;
  EmitFlame(kBackfireColor, tuning.flameLifetime, tuning.flameSize, 1);
  if (event == LiftOff && profile == Aggressive && Random().Chance(0.3f)) secondFlame = StartRoutine(SecondFlame());
}

Routine KVS_OWD2BackfireController::PlayTail(Tail crackles) {
  const Tuning& tuning = GetTuning(profile);
  const float lowestRevs = std::max(tuning.minNormalizedRPM - 0.1f, 0.35f);
  for (int i = 0; i < crackles.count; ++i) {
    co_await Seconds(Random().Range(crackles.gap.x, crackles.gap.y));
    // The engine may have stopped during the wait, so this is asked anew before each crackle.
    if (!carController || !carController->engineRunning) co_return;
    const bool overrun = carController->throttleInput <= kOverrunThrottle && NormalizedRPM() >= lowestRevs;
    if (crackles.needsOverrun && !overrun) co_return;
    // Fades evenly from the first volume to the last: three crackles after a downshift play at
    // 0.78, 0.665 and 0.55.
    const float fade = Lerp(crackles.volume.x, crackles.volume.y, InverseLerp(0, float(crackles.count - 1), float(i)));
    // Leaves lastBackfireTime alone, so a tail does not hold up the next backfire.
    player->PlayRandomPair(shortPair, NormalizedRPM(), tuning.volume * fade);
  }
}

Routine KVS_OWD2BackfireController::SecondFlame() {
  co_await Seconds(Random().Range(0.16f, 0.32f));
  if (!carController || !carController->engineRunning) co_return;
  const Tuning& tuning = GetTuning(profile);
  EmitFlame(kBackfireColor, 0.75f * tuning.flameLifetime, 0.7f * tuning.flameSize, 1);
}

}  // namespace qv
