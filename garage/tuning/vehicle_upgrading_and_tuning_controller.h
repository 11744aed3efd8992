#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/object.h"
#include "garage/tuning/car_upgrading.h"

namespace qv {

class CarController;

// Makes a car as fast as the parts fitted to it say, always reckoning from its stock values.
class VehicleUpgradingAndTuningController : public Component {
 public:
  using Part = CarUpgrading::Part;

  static constexpr char KeyPrefix[] = "VEHICLE";

  // The level of each part.
  struct Properties {
    int engineID = 0, turbineID = 0, ecuID = 0, gearboxID = 0, nitroID = 0, brakesID = 0;

    int& operator[](Part part) { return Pick(part, engineID, turbineID, ecuID, gearboxID, nitroID, brakesID); }

    int operator[](Part part) const { return Pick(part, engineID, turbineID, ecuID, gearboxID, nitroID, brakesID); }
  };

  struct VehicleProperties {
    float maxEngineTorque = 0;    // N·m
    float brakingTorque = 0;      // N·m
    float maxSpeed = 0;           // km/h
    float weight = 0;             // kg
    float gearShiftingDelay = 0;  // s
  };

  // What one level of a part does. Each part has its own few of these; 10 means 10 % more.
  struct Level {
    int id = 0;
    float torqueUpgradingPercentage = 0;         // engine, turbine, ECU
    float maxSpeedUpgradingPercentage = 0;       // engine, turbine, ECU, gearbox
    float weightChangePercentage = 0;            // engine, turbine
    float gearShiftingTimeChangePercentage = 0;  // gearbox
    float brakesUpgradingPercentage = 0;
    float nitroTime = 0;        // s to empty a full tank
    float nitroRefillTime = 0;  // s to fill an empty one

    static Level FromJson(const Json& json);
  };

  int vehicleID = -1;
  std::vector<Level> enginesLevels, turbinesLevels, ecuLevels, gearboxLevels, nitroLevels, brakesLevels;
  Properties properties;  // fitted, or being previewed

  // Also drops a preview.
  void Setup();

  bool IsSetUp() const { return isSetUp; }

  bool HasLevelTables() const;

  void Load();
  void UnlockDefaultParts() const;
  void ApplyProperties();

  // What the car would be with those levels.
  VehicleProperties CalculateProperties(const Properties& levels) const;

  // As stored, even where the car has no such level.
  Properties GetSavedProperties() const;
  int GetID(Part part) const;

  // Stores the level that `properties` has for it.
  void Save(Part part) const;

  // What a level does, one translated line for each effect.
  std::string GetPartDetailsText(Part part, int id) const;

 private:
  std::string Key(Part part) const;
  const std::vector<Level>& Levels(Part part) const;
  const Level* FindLevel(Part part, int id) const;
  int ValidatedID(Part part) const;
  bool FindCar();
  void ApplyTopSpeed(float maxSpeed);
  void ApplyNitro();

  Ref<CarController> carController;
  Properties defaulProperties;  // the template's
  VehicleProperties vehicleDefaultProperties;
  bool areDefaultPropertiesFilled = false;
  bool isSetUp = false;
};

}  // namespace qv
