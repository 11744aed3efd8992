/*
 * Runs all the parts of a car from one place. LoadAndApplyProperties() sets up each part from the
 * store, while Wear() hands the visible parts their records from a CarLook and applies them. Both
 * link the parts first, since the wheels and the suspension call each other through the hub.
 * Look() gathers the live records in the form that Wear() takes.
 */
#include "garage/customization/vehicle_customizations_controller.h"

#include "engine/audio/clip.h"
#include "engine/scene/resources.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

void VehicleCustomizationsController::OnStart() {
  if (autoSetup) LoadAndApplyProperties();
}

// Can be called again: GetOrAdd() then finds the component that an earlier call added.
void VehicleCustomizationsController::LinkParts() {
  CarController* car = Owner().Get<CarController>();
  vehicleSuspensionsController = Owner().GetOrAdd<VehicleSuspensionsController>();
  vehicleGearRatiosManager = Owner().GetOrAdd<VehicleGearRatiosManager>();
  vehicleUpgradingController = Owner().GetOrAdd<VehicleUpgradingAndTuningController>();
  vehicleWheelsManager->customizationsController = this;
  vehicleSuspensionsController->customizationsController = this;
  vehicleSuspensionsController->vehicleController = car;
  vehicleGearRatiosManager->carController = car;
}

// The suspension measures the wheels, and the ratios go on the gears that the upgrades have laid out.
void VehicleCustomizationsController::LoadAndApplyProperties() {
  LinkParts();
  const auto setUp = [this](const auto& part) {
    // The ID goes in before Setup(), because the keys that a part loads from are built with it.
    part->vehicleID = vehicleID;
    part->Setup();
  };
  std::ranges::for_each(carPlateControllers, setUp);
  setUp(vehicleWheelsManager);
  if (customizationMode == CustomizationMode::Customization) vehicleWheelsManager->addWheelsCalipers = false;
  setUp(vehicleSpoilerManager);
  setUp(vehiclesColorsController);
  setUp(vehicleUpgradingController);
  setUp(vehicleSuspensionsController);
  setUp(vehicleNeonController);
  setUp(vehicleFlagsController);
  setUp(vehicleGearRatiosManager);
}

// Takes the live records, so a preview that is not saved is included. The first plate stands for
// them all, as Wear() gives every plate the same record.
CarLook VehicleCustomizationsController::Look() const {
  return {.wheels = vehicleWheelsManager->settings,
          .paint = vehiclesColorsController->properties,
          .spoiler = vehicleSpoilerManager->properties,
          .plate = carPlateControllers.empty() ? CarPlateProperties{} : carPlateControllers.front()->properties,
          .suspension = vehicleSuspensionsController ? vehicleSuspensionsController->settings : SuspensionSettings{},
          .neon = vehicleNeonController->properties,
          .flag = vehicleFlagsController->properties};
}

void VehicleCustomizationsController::Wear(const CarLook& look) {
  LinkParts();
  vehicleWheelsManager->Adopt(look.wheels);
  vehicleWheelsManager->ApplySettings();
  vehiclesColorsController->Adopt(look.paint);
  vehiclesColorsController->ApplyProperties();
  vehicleSpoilerManager->Adopt(look.spoiler);
  vehicleSpoilerManager->ApplySettings();
  for (const auto& plate : carPlateControllers) {
    plate->Adopt(look.plate);
    plate->ApplyProperties();
  }
  // Must come after the wheels are built, so that their stock sizes can be measured, and before
  // Adopt(), whose Seed() would otherwise take the unmeasured record, with a height of 0, for the
  // factory's and keep the stock from being captured.
  vehicleSuspensionsController->LoadValues();
  vehicleSuspensionsController->Adopt(look.suspension);
  // Started directly, so that it runs even when an earlier delayed apply has finished.
  vehicleSuspensionsController->StartRoutine(vehicleSuspensionsController->ApplyPropertiesAfterWait());
  vehicleNeonController->Adopt(look.neon);
  vehicleNeonController->ApplySettings();
  vehicleFlagsController->Adopt(look.flag);
  vehicleFlagsController->ApplySettings();
}

std::shared_ptr<AudioClip> VehicleCustomizationsController::GetHornSound() {
  return Resources::Load<AudioClip>("CarHorn");
}

void ApplySavedCustomizations(Object& car) {
  if (auto* hub = car.Get<VehicleCustomizationsController>()) hub->LoadAndApplyProperties();
}

}  // namespace qv
