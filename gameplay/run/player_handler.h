#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "gameplay/run/dynamic_score_displayer.h"

namespace qv {

class AudioSource;
class CarController;
class QZ_GamePlayHandler;

// The state of one highway run, on the player's car. A car's template carries it disabled; a run enables it.
class QZ_PlayerHandler : public Component, public ContactListener {
 public:
  using Side = QZ_DynamicScoreDisplayer::Side;

  static inline Event<QZ_PlayerHandler&> OnPlayerSpawned;
  static inline Event<QZ_PlayerHandler&, int, Side> OnNearMiss;  // with the points it earned
  static inline Event<QZ_PlayerHandler&> OnPlayerDied;           // while gameOver is still false

  float nearMissCheckDistance = 2;  // to either side of the place below
  Ref<Object> nearMissCheckTransform;

  bool gameOver = false;
  float score = 0;
  float timeLeft = 60;  // of a time attack
  int combo = 0;
  int maxCombo = 0;
  float speed = 0;     // km/h
  float distance = 0;  // km
  float highSpeedCurrent = 0;
  float highSpeedTotal = 0;
  float opposideDirectionCurrent = 0;
  float opposideDirectionTotal = 0;
  std::optional<Vec3> previousPosition;
  int nearMisses = 0;
  Ref<Object> passedCar;  // the traffic car of the latest near miss
  bool bombTriggered = false;
  float bombHealth = 100;

  static int minimumSpeedForGainScore();
  static int minimumSpeedForHighSpeed();

  void OnGameOver();
  void ResumeGame();
  void ResetPlayerPosition();

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  NEEDS_WIRING(nearMissCheckTransform)
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnUpdate() override;

 private:
  void CountDistance();
  void CountSpeed(const QZ_GamePlayHandler& run);
  void RunDownTime();
  void RunBomb();
  void CheckStatus();
  void CheckNearMiss(Side side, Ref<Object>& currentTrafficCar);
  void CountNearMiss(Side side, Object& car);

  Ref<CarController> carController;
  Ref<Body> rigid;
  Ref<AudioSource> hornSource;
  Ref<Object> currentTrafficCarLeft;  // that each side's ray last touched
  Ref<Object> currentTrafficCarRight;
  float comboTime = 0;     // since the last near miss
  bool justReset = false;  // until the next physics step the car still reports its old speed
};

}  // namespace qv
