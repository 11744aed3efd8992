#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace qv {

class BoxCollider;
class QZ_TrafficCar;

// A highway's traffic: a fixed set of cars, recycled for ever into a window ahead of the player.
class QZ_TrafficPooling : public Component {
 public:
  struct TrafficCars {
    Template trafficCar;
    int frequence = 1;  // how many copies
  };

  static inline Ref<QZ_TrafficPooling> instance;

  std::vector<Ref<Object>> lines;  // the lanes, from left to right
  bool animateNow = true;
  std::vector<TrafficCars> trafficCars;

  std::vector<Ref<QZ_TrafficCar>> _trafficCars;  // active or not
  float playerCarSpeed = 0;                      // km/h

  static QZ_TrafficPooling* Instance() { return Scenes::FindOnce(instance); }

  void SetPlayerCarSpeed(float speed) { playerCarSpeed = speed; }

  // Adds the copies of every template to the pool, off the road.
  void CreateTraffic();
  void DisableCarsNearby(Vec3 position);

  // Asks the nearest car in the player's lane to move over.
  void ChangeTheFrontCarLane(Vec3 playerVehiclePosition);

  void RevealTrafficForIntro();

  // Starts the car afresh in that lane, facing the way its traffic goes.
  void Place(QZ_TrafficCar& car, int lane, float z) const;
  bool CheckIfClipping(const BoxCollider& trafficCarBound) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void AnimateTraffic();
  void ReAlignTraffic(QZ_TrafficCar& car);
  bool FindReference();
  int NearestLane(float x) const;
  QZ_TrafficCar* NearestCarInLane(int lane, Vec3 position) const;

  Ref<Object> reference;  // the player's car
};

}  // namespace qv
