#pragma once

#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/parts/travel.h"

namespace qv::car_parts {

// Changes gear, when told to or by itself, and works the clutch meanwhile.
class Gearbox {
 public:
  static constexpr float kTopRatio = 0.85f;
  static constexpr float kFlatOutShift = 0.96f;  // share of the red line at which it changes up when driven hard

  // Wide steps between the low gears, and close ones at the top.
  static std::vector<CarController::Gear> StockGears(int count);
  static float StockRatio(int gear, int count);

  void Shift(CarController& car, int gear);
  void Step(CarController& car, const Travel& travel);

  // The share of the engine's torque that the clutch passes on.
  float Bite() const { return bite; }

  // Whether the engine is cut off from the wheels for longer than a change of gear.
  static bool RunsFree(const CarController& car);

  // Turns of the crank to one of the wheels, and km/h at the red line, in the gear that is in.
  static float Ratio(const CarController& car);
  static float TopSpeed(const CarController& car);

 private:
  int BestGear(const CarController& car, float kmh) const;
  void WorkClutch(CarController& car);

  float sinceShift = INFINITY;  // s
  float eagerness = 1;          // 0 to 1: how hard the car has been driven lately
  float bite = 1;
  float lastKmh = 0;
};

}  // namespace qv::car_parts
