#pragma once

#include "online/online_highway_game.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

class QZ_TrafficCar;

namespace OnlineTrafficModeV2 {

// The traffic that a room shares. Its master makes the cars, or adopts them, and keeps them around the players.
class TrafficModeTrafficController : public Component {
 public:
  int maxTrafficVehicles = 15;
  std::vector<TrafficVehicle> trafficCarsPrefabs;  // at least one with a frequency

  void SetPlayer(CarController& car) { playerCarController = car; }

  void AddOtherPlayer(CarController& car) { otherPlayersCarController.emplace_back(car); }

  void RemoveOtherPlayer(const CarController& car) { std::erase(otherPlayersCarController, &car); }

  const std::vector<Ref<CarController>>& OtherPlayers() const { return otherPlayersCarController; }

  // Hides them on every device.
  void DisableCarsNearby(Vec3 position);

 protected:
  void OnUpdate() override;

 private:
  // The stretch of road that the players are on.
  struct Field {
    float firstCarInForntZPos;
    float lastCarBehindZPos;
    float allPlayersAverageSpeed;  // km/h
  };

  void Initialize();
  void CreateTraffic() const;
  void SetupTrafficPooling();
  Field MeasureField() const;
  void UpdateTrafficCars();
  void ReAlignTrafficCar(QZ_TrafficCar& vehicle, const Field& field);

  Ref<CarController> playerCarController;
  std::vector<Ref<CarController>> otherPlayersCarController;
  bool isInitialized = false;
};

}  // namespace OnlineTrafficModeV2

using OnlineTrafficModeV2::TrafficModeTrafficController;

}  // namespace qv
