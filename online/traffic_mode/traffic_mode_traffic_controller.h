#pragma once

#include "online/online_highway_game.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

class QZ_TrafficCar;

namespace OnlineTrafficModeV2 {

// The traffic that a room shares. Its master makes the cars, or adopts them, and keeps them on the road ahead of each
// player who drives, as many ahead of one as of another.
class TrafficModeTrafficController : public Component {
 public:
  int maxTrafficVehicles = 15;
  std::vector<TrafficVehicle> trafficCarsPrefabs;  // at least one with a frequency

  void SetPlayer(CarController& car) { playerCarController = car; }

  void AddOtherPlayer(CarController& car) { otherPlayersCarController.emplace_back(car); }

  void RemoveOtherPlayer(const CarController& car) { std::erase(otherPlayersCarController, &car); }

  const std::vector<Ref<CarController>>& OtherPlayers() const { return otherPlayersCarController; }

  // Hides them on every device; a guest, whose word on the room's cars counts for nothing, only on its own for a while.
  void DisableCarsNearby(Vec3 position);

  // The master has shown or hidden it, and has the last word on it.
  void OnMasterShown(const Object& vehicle) { std::erase(clearedHere, &vehicle); }

 protected:
  void OnUpdate() override;

 private:
  // Where the players are on the road.
  struct Field {
    std::vector<float> drivers;    // z of each who has left the grid, where the hidden cars wait; of all, until one has
    float allPlayersAverageSpeed;  // km/h

    // Whether a car there is of use to someone: ahead of them, or just passed.
    bool Covers(float z) const;
  };

  void Initialize();
  void CreateTraffic() const;
  void SetupTrafficPooling();
  Field MeasureField() const;
  void UpdateTrafficCars();
  void ReAlignTrafficCar(QZ_TrafficCar& vehicle, const Field& field);
  float LeastServedDriver(const Field& field) const;
  Routine ShowAgainLater(Ref<Object> vehicle);

  Ref<CarController> playerCarController;
  std::vector<Ref<CarController>> otherPlayersCarController;
  std::vector<Ref<Object>> clearedHere;  // hidden on this device alone, by a guest
  bool isInitialized = false;
};

}  // namespace OnlineTrafficModeV2

using OnlineTrafficModeV2::TrafficModeTrafficController;

}  // namespace qv
