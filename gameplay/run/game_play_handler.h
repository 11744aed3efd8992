#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;
class QZ_PlayerHandler;
class QZ_RoadPooling;
class QZ_TrafficPooling;

// Drives an offline highway run: spawns the player's car, keeps road under it, and keeps the world near the origin.
// The road runs along +z, with its centre line at x = 0.
class QZ_GamePlayHandler : public Component {
 public:
  enum class Mode { TimeAttack, Endless, FreeMode, Bomb };
  enum class TrafficMode { OneWay, TwoWay };
  enum class OnlineMode { None, Traffic, Racing };
  enum class DayOrNight { Day, Night, Rainy, Snowy };

  static constexpr float positionResetDistance = 1900;

  static inline Ref<QZ_GamePlayHandler> _instance;
  static inline Event<> OnPositionReset;  // after every shift of the world

  Ref<QZ_TrafficPooling> trafficPooling;
  Ref<QZ_RoadPooling> roadPooling;
  DayOrNight dayOrNight = DayOrNight::Day;
  TrafficMode trafficMode = TrafficMode::OneWay;
  Mode mode = Mode::Endless;
  Ref<Object> spawnLocation;

  Ref<Object> player;
  Ref<CarController> playerController;
  Ref<QZ_PlayerHandler> playerHandler;
  bool isInitialized = false;
  bool gameStarted = false;

  static QZ_GamePlayHandler* Instance();

  // How the coming highway run is played. It is kept across scene loads.
  static OnlineMode& onlineMode();
  static bool IsOnlineRacing();

  void Initialize();
  void SpawnCar();
  void StartGame();
  void DisableTrafficVehicles();

  // Moves the road pieces that the player has left behind to the front.
  void AnimateRoads();

  bool IsResetDistanceReached() const;
  static void ResetPosition(Object& object);

  bool NeedsHeadlights() const { return dayOrNight == DayOrNight::Night || dayOrNight == DayOrNight::Rainy; }

  // The modes that have a leaderboard.
  bool IsRanked() const { return mode == Mode::TimeAttack || mode == Mode::Endless; }

  bool IsOncomingSide(float x) const { return trafficMode == TrafficMode::TwoWay && x <= 0; }

 protected:
  NEEDS_WIRING(trafficPooling, roadPooling, spawnLocation)
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ReadChosenModes();
  void SetUpDriving();
  void InformTraffic();
  void ShiftWorld();
};

}  // namespace qv
