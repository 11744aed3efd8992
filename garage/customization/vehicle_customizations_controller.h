#pragma once

#include "garage/customization/car_plate_controller.h"
#include "garage/customization/vehicle_flags_controller.h"
#include "garage/customization/vehicle_neon_controller.h"
#include "garage/customization/vehicle_spoiler_manager.h"
#include "garage/customization/vehicle_suspensions_controller.h"
#include "garage/customization/vehicle_wheel_manager.h"
#include "garage/customization/vehicles_colors_controller.h"
#include "garage/tuning/vehicle_gear_ratios_manager.h"
#include "garage/tuning/vehicle_upgrading_and_tuning_controller.h"

namespace qv {

class AudioClip;

// All that other players get to see of a car.
struct CarLook {
  WheelSettings wheels;
  PaintProperties paint;
  SpoilerProperties spoiler;
  CarPlateProperties plate;
  SuspensionSettings suspension;
  NeonProperties neon;
  FlagProperties flag;

  bool operator==(const CarLook&) const = default;
};

// The hub of a car's parts, on its root: brings all that the player has saved for the car onto a fresh copy of it.
class VehicleCustomizationsController : public Component {
 public:
  enum class CustomizationMode { Customization, Play };

  CustomizationMode customizationMode = CustomizationMode::Play;  // the garage sets it before the first load
  int vehicleID = -1;
  bool autoSetup = false;

  std::vector<Ref<CarPlateController>> carPlateControllers;
  Ref<VehicleWheelManager> vehicleWheelsManager;
  Ref<VehicleSpoilerManager> vehicleSpoilerManager;
  Ref<VehiclesColorsController> vehiclesColorsController;
  Ref<VehicleNeonController> vehicleNeonController;
  Ref<VehicleFlagsController> vehicleFlagsController;

  // Found on the car, or added to it, at the first load.
  Ref<VehicleUpgradingAndTuningController> vehicleUpgradingController;
  Ref<VehicleSuspensionsController> vehicleSuspensionsController;
  Ref<VehicleGearRatiosManager> vehicleGearRatiosManager;

  // Also drops every preview.
  void LoadAndApplyProperties();

  CarLook Look() const;

  // Dresses another player's car. What it cannot wear stays as it left the factory, and nothing is stored.
  void Wear(const CarLook& look);

  static std::shared_ptr<AudioClip> GetHornSound();

 protected:
  NEEDS_WIRING(vehicleWheelsManager, vehicleSpoilerManager, vehiclesColorsController, vehicleNeonController,
               vehicleFlagsController)
  void OnStart() override;

 private:
  void LinkParts();
};

// For whoever has just spawned the player's own car.
void ApplySavedCustomizations(Object& car);

}  // namespace qv
