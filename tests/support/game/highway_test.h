#pragma once

#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/player_handler.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/vehicle/car_controller.h"
#include "tests/support/game/game_test.h"

namespace qv {

// The whole game, on a highway.
class HighwayTest : public GameTest {
 protected:
  using Mode = QZ_GamePlayHandler::Mode;
  using TrafficMode = QZ_GamePlayHandler::TrafficMode;

  static constexpr int kScene = 4;

  // Launches the game if need be, and plays on until the car is handed to the player.
  void StartRun(Mode mode = Mode::Endless, TrafficMode traffic = TrafficMode::TwoWay);

  // The same, on a road where the only traffic is what the test puts there.
  void StartOnEmptyRoad(Mode mode = Mode::Endless, TrafficMode traffic = TrafficMode::TwoWay);

  // Takes a car from the pool and puts it in that lane, that far ahead of the player.
  QZ_TrafficCar& PutTraffic(int lane, float metresAhead);

  // Sets the player's car going along the road from there.
  void SendCar(float x, float kmh);

  static QZ_GamePlayHandler& Handler() { return *Ref(QZ_GamePlayHandler::Instance()); }

  static QZ_PlayerHandler& Player() { return *Handler().playerHandler; }

  static CarController& Car() { return *Handler().playerController; }

  static Vec3 CarPosition() { return Handler().player->Position(); }

  static QZ_TrafficPooling& Traffic() { return *Handler().trafficPooling; }
};

}  // namespace qv
