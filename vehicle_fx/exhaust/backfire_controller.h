#pragma once

#include <optional>

#include "engine/core/color.h"
#include "vehicle_fx/exhaust/crackle_player.h"

namespace qv {

class CarController;
class RealisticExhaustFlameVFX;

// Turns lifting off, shifting and the rev limiter into crackles and flames, and nitro into a stream of blue ones.
class KVS_OWD2BackfireController : public Component {
 public:
  enum class BackfireProfile { Off, Stock, Sport, Aggressive };
  enum class BackfireEvent { LiftOff, Shift, Downshift, RevLimiter };

  struct Tuning {
    float minNormalizedRPM;
    float releaseThrottle;  // from which letting go counts as lifting off
    float liftChance;
    float shiftBackfireChance;
    float flameChance;
    float volume;
    float cooldown;  // seconds
    float longChance;
    bool useRevLimiter;
    float flameLifetime;  // seconds
    float flameSize;
  };

  BackfireProfile profile = BackfireProfile::Sport;
  Ref<CarController> carController;
  CracklePair shortPair;
  CracklePair longPair;  // optional

  static const Tuning& GetTuning(BackfireProfile profile);
  static float GetDownshiftChainWindow(BackfireProfile profile);  // seconds

  // False if it came too soon after the last, or chance was against it.
  bool TryTrigger(BackfireEvent event);

  void EmitFlame(Color color, float lifetime, float size, int count);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  // The quieter crackles that follow a backfire.
  struct Tail {
    int count;
    Vec2 gap;     // seconds, at least and at most
    Vec2 volume;  // of the first and of the last
    bool needsOverrun = false;
  };

  void WatchDriver();
  void WatchLimiterAndBoost();
  void RememberDriver();
  float NormalizedRPM() const;

  bool Accepts(BackfireEvent event);
  bool TakesLongPair(BackfireEvent event);
  void StartTail(BackfireEvent event);
  void TryFlame(BackfireEvent event);
  Routine PlayTail(Tail crackles);
  Routine SecondFlame();

  std::optional<CracklePlayer> player;
  Ref<RealisticExhaustFlameVFX> realisticFlameVFX;
  RoutineHandle tail, secondFlame;

  float previousThrottle = 0;
  bool previousChangingGear = false;
  int previousGear = 0;  // the last one that was engaged
  bool liftOffArmed = false;
  double lastBackfireTime = -10;
  double lastDownshiftTime = -10;
  double nextLimiterTime = 0;
  double nextBoostFlameTime = 0;
};

}  // namespace qv
