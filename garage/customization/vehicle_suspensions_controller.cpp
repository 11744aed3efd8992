/*
 * Gives a car its camber, height, track and wheel scale from one record. The first load measures
 * the stock stance on the car, stored values are read over it, and ApplyProperties() writes the
 * result to the wheels. Setup() and enabling apply after a short wait; the setters and Reset()
 * store and apply at once.
 */
#include "garage/customization/vehicle_suspensions_controller.h"

#include "garage/customization/vehicle_customizations_controller.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kApplyDelay = 0.1f;  // s

SuspensionSettings StanceOf(const CarController& car) {
  // The left wheel speaks for its axle. Distance and scale are not measured and keep their
  // defaults of 0 and 1.
  return {.frontCamber = car.frontLeftWheel->camber,
          .frontHeight = car.frontLeftWheel->wheelCollider->suspensionDistance,
          .rearCamber = car.rearLeftWheel->camber,
          .rearHeight = car.rearLeftWheel->wheelCollider->suspensionDistance};
}

std::span<const VehicleWheelManager::Part> BuiltWheels(const VehicleCustomizationsController* hub) {
  if (!hub) return {};
  return hub->vehicleWheelsManager->ActiveParts();
}

}  // namespace

std::vector<PartField> VehicleSuspensionsController::Fields(SuspensionSettings& record) const {
  // For vehicle 3 the first key is VEHICLE_SUSPENSION_FRONT_CAMBER_3. A stored camber of -12 lies
  // outside -10 to 2 and goes back to the factory's.
  const auto field = [this](std::string_view name, float& value, SettingRange range) {
    return PartField::Amount(fmt::format("VEHICLE_SUSPENSION_{}_{}", name, vehicleID), value, range);
  };
  return {
      field("FRONT_CAMBER", record.frontCamber, kCamber),       field("REAR_CAMBER", record.rearCamber, kCamber),
      field("FRONT_HEIGHT", record.frontHeight, kHeight),       field("REAR_HEIGHT", record.rearHeight, kHeight),
      field("FRONT_DISTANCE", record.frontDistance, kDistance), field("REAR_DISTANCE", record.rearDistance, kDistance),
      field("FRONT_SCALE", record.frontScale, kScale),          field("REAR_SCALE", record.rearScale, kScale)};
}

void VehicleSuspensionsController::OnEnable() { StartDelayedApply(); }

// A car that is hidden during the wait gets its stance when it is shown again.
void VehicleSuspensionsController::OnDisable() {
  StopRoutines();
  // Only a wait that was cut short is started over; a finished one is not repeated.
  if (delayedApply == DelayedApply::Running) delayedApply = DelayedApply::NotStarted;
}

void VehicleSuspensionsController::Setup() {
  LoadValues();
  StartDelayedApply();
}

void VehicleSuspensionsController::LoadValues() {
  if (!IsSeeded()) CaptureStock();
  // Unlike Load(), this leaves `defaultSettings` alone, so Reset() can still return to the stock
  // values.
  ReadOver(StanceOf(*vehicleController));
}

// Seed() takes `settings` for the stock, so the stance is measured first. With no wheels built
// yet, no sizes are kept and ScaleWheels() has nothing to work on.
void VehicleSuspensionsController::CaptureStock() {
  settings = StanceOf(*vehicleController);
  Seed();
  for (const auto& wheel : BuiltWheels(customizationsController)) {
    wheelsDefaultLocalScales.push_back(wheel.tire->LocalScale());
    wheelsDefaultRadiuses.push_back(wheel.wheelCollider->radius);
  }
}

void VehicleSuspensionsController::StartDelayedApply() {
  // Setup() and OnEnable() both come here, so a wait that is running or finished is not started
  // again.
  if (delayedApply == DelayedApply::NotStarted) StartRoutine(ApplyPropertiesAfterWait());
}

Routine VehicleSuspensionsController::ApplyPropertiesAfterWait() {
  delayedApply = DelayedApply::Running;
  co_await Seconds(kApplyDelay);
  delayedApply = DelayedApply::Finished;
  ApplyProperties();
}

void VehicleSuspensionsController::ApplyProperties() {
  // A rebuild of the wheels can call this before the stance is measured, when the record still has
  // a height of 0.
  if (!vehicleController || !IsSeeded()) return;
  CarController& car = *vehicleController;
  car.SetFrontCambers(settings.frontCamber);
  car.SetRearCambers(settings.rearCamber);
  car.SetFrontSuspensionsDistances(settings.frontHeight);
  car.SetRearSuspensionsDistances(settings.rearHeight);
  for (CarWheel* wheel : car.Wheels()) {
    // With a multiplier of 1, a distance of 0 gives 0.05 m inwards, 0.5 gives 0 and 1 gives 0.05 m
    // outwards.
    wheel->offset =
        wheelsDistanceMultiplier * TrackOffset(wheel->isFront ? settings.frontDistance : settings.rearDistance);
  }
  ScaleWheels();
}

void VehicleSuspensionsController::ScaleWheels() {
  const auto wheelsParts = BuiltWheels(customizationsController);
  for (size_t i = 0; i < std::min(wheelsParts.size(), wheelsDefaultRadiuses.size()); ++i) {
    const VehicleWheelManager::Part& wheel = wheelsParts[i];
    const float scale = wheel.isFrontWheel ? settings.frontScale : settings.rearScale;
    // Worked out from the captured size, so that applying twice does not scale twice: a radius of
    // 0.3 at 1.08 gives 0.324 each time.
    wheel.tire->SetLocalScale(wheelsDefaultLocalScales[i] * scale);
    wheel.wheelCollider->radius = wheelsDefaultRadiuses[i] * scale;
    // A calliper under its tyre is scaled along with it; one that has moved out needs the scale
    // set.
    if (wheel.calliper->Parent() != wheel.tire) wheel.calliper->SetLocalScale(wheel.tire->LocalScale());
  }
}

// `setting` refers into `settings`, so it has to be assigned before the whole record is stored and
// applied.
void VehicleSuspensionsController::Set(float& setting, float value) {
  setting = value;
  SaveProperties();
  ApplyProperties();
}

void VehicleSuspensionsController::Reset() {
  // The stock values are stored like any others, so the next load reads them back.
  settings = defaultSettings;
  SaveProperties();
  ApplyProperties();
}

}  // namespace qv
