/*
 * Fits a built player car with the components through which the garage changes its look and
 * performance. AddCustomization puts a central controller on the car's root; the helpers each
 * create a component, point it at the car's own objects, and start it from the factory livery or
 * the shared tables. Most are then handed to the central controller. GroundPatches works on its
 * own afterwards, laying the shadow and underglow on the plane of the tyres at every late update.
 */
#include "content/cars/customization/car_customization.h"

#include "content/cars/parts/wheels.h"
#include "engine/core/files.h"
#include "engine/core/service.h"
#include "garage/catalogues/accessory_catalogues.h"
#include "garage/catalogues/vehicles_colors_manager.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "garage/showroom/body_kit_changer.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

struct UpgradeLevels {
  Json file = Json::ReadFile(AssetPath("data/garage/upgrade_levels.json"));
};

// Keeps the shadow and the neon's light under the tyres, however high or low the body rides.
class GroundPatches : public Component {
 public:
  Ref<CarController> car;
  std::array<Ref<Object>, 2> patches;

 protected:
  void OnLateUpdate() override {
    const auto tread = [](const CarWheel* wheel) {
      // The lowest point of a wheel. The wheel models' local positions and those of the patches
      // are taken to be in the same frame.
      return wheel->wheelModel->LocalPosition() - kUp * wheel->wheelCollider->radius;
    };
    const Vec3 frontLeft = tread(car->frontLeftWheel), frontRight = tread(car->frontRightWheel),
               rearLeft = tread(car->rearLeftWheel), rearRight = tread(car->rearRightWheel);
    // In this order the cross product of the diagonals points up: treads at x = ±0.8 and z = ±1.3
    // give (-1.6, 0, 2.6) and (1.6, 0, 2.6), whose product has y = 8.32.
    const Vec3 up = glm::normalize(glm::cross(frontLeft - rearRight, frontRight - rearLeft));
    const Vec3 middle = (frontLeft + frontRight + rearLeft + rearRight) / 4.f;
    for (const Ref<Object>& patch : patches) {
      // Moves the patch only along the plane's normal. Its mesh is already laid out around the
      // car's origin, so moving it to `middle` itself would shift it sideways: on level ground, a
      // middle of (0, -0.1, 0.2) gives (0, -0.1, 0).
      patch->SetLocalPosition(up * glm::dot(up, middle));
      patch->SetLocalRotation(Quat(kUp, up));
    }
  }
};

// Compares red, green and blue but not alpha. Of equally near colours the first wins, and the list
// must have at least one entry.
int NearestColorID(Color wanted) {
  const auto distance = [wanted](const VehiclesColorsManager::PartColor& entry) {
    const Color gap = entry.color - wanted;
    return glm::length(Vec3(gap.r, gap.g, gap.b));
  };
  return std::ranges::min_element(VehiclesColorsManager::Instance()->allColors, {}, distance)->id;
}

VehiclesColorsController& AddColors(const PlayerCar& car) {
  auto& colors = car.root.Add<VehiclesColorsController>();
  colors.properties.bodyPartColorID = {NearestColorID(car.model.livery.paint)};
  auto& body = colors.bodyParts.emplace_back();
  // All the painted renderers join a single body part, so one colour ID changes the near, middle
  // and far models and the pop-up lamps together.
  for (MeshRenderer* renderer : car.body.Painted()) body.meshRenderers.push_back({renderer});
  colors.windowsParts.meshRenderers.push_back({car.body.glass});
  return colors;
}

VehicleWheelManager& AddWheels(const PlayerCar& car) {
  const CarModel::Livery& livery = car.model.livery;
  auto& wheels = car.root.Add<VehicleWheelManager>();
  // Colours are held by ID, so a rim colour that is not in the list becomes its nearest neighbour.
  wheels.settings = {.rimID = livery.rim, .rimSize = livery.rimSize, .rimColorID = NearestColorID(livery.rimColor)};
  wheels.wheelsScale = car.model.WheelScale();
  wheels.wheelRotationsLeft = Wheels::kLeftTurn;
  for (CarWheel* wheel : car.controller.Wheels()) {
    wheels.wheelsTransforms.push_back(wheel->wheelModel);

    // The stock suspension draws the wheels in, so their mounts stand that much further out than the design's hubs.
    wheel->offset = VehicleSuspensionsController::TrackOffset(SuspensionSettings().frontDistance);
    // The wheel's object moves outwards below, and the collider's centre moves back by as much to
    // cancel it: with an offset of 0.05 and a side of 1, the object goes 0.05 right and the centre
    // to -0.05. The position is added to, so a second run would push the wheels out again.
    wheel->wheelCollider->centre.x = -wheel->Side() * wheel->offset;
    wheel->Owner().SetLocalPosition(wheel->Owner().LocalPosition() + kRight * (wheel->Side() * wheel->offset));
  }
  return wheels;
}

VehicleSpoilerManager& AddSpoiler(const PlayerCar& car) {
  auto& spoiler = car.root.Add<VehicleSpoilerManager>();
  spoiler.properties.colorID = NearestColorID(car.model.livery.paint);
  spoiler.spoilerHolder = car.accessories.spoilerHolder;
  for (const auto& entry : VehiclesSpoilers::Instance()->spoilers) {
    // Every spoiler in the catalogue is offered, at the one scale that suits this car.
    spoiler.supportedSpoilers.push_back({.id = entry.id, .scale = car.accessories.spoilerScale});
  }
  return spoiler;
}

VehicleFlagsController& AddFlags(const PlayerCar& car) {
  auto& mounts = car.accessories.flagsHolder.Add<VehicleFlagsPositions>();
  for (const std::vector<CarFlag>& group : car.accessories.flagGroups) {
    // This refers into an entry of flagsPositions, which may move when the next group is added, so
    // it must not outlive its pass of the loop.
    auto& flown = mounts.flagsPositions.emplace_back().transformsReferences;
    for (const CarFlag& model : group) {
      auto& flag = model.root.Add<VehicleFlag>();
      flag.stateStillMeshRenderer = model.still;
      flag.stateMovingSlowMeshRenderer = model.slow;
      flag.stateMovingFastMeshRenderer = model.fast;
      flown.emplace_back(model.root);
    }
  }
  auto& flags = car.root.Add<VehicleFlagsController>();
  flags.vehicleFlagsPositions = mounts;
  return flags;
}

CarPlateController& AddPlate(const CarPlate& model) {
  auto& plate = model.root.Add<CarPlateController>();
  plate.lettersHolder = model.lettersHolder;
  plate.background = model.background;
  plate.letters.assign(model.letters.begin(), model.letters.end());
  return plate;
}

void AddUpgrades(const PlayerCar& car) {
  const Json& tables = Service<UpgradeLevels>().file;
  auto& upgrades = car.root.Add<VehicleUpgradingAndTuningController>();
  tables["enginesLevels"].Read(upgrades.enginesLevels);
  tables["turbinesLevels"].Read(upgrades.turbinesLevels);
  tables["ecuLevels"].Read(upgrades.ecuLevels);
  tables["gearboxLevels"].Read(upgrades.gearboxLevels);
  tables["nitroLevels"].Read(upgrades.nitroLevels);
  tables["brakesLevels"].Read(upgrades.brakesLevels);
}

}  // namespace

void AddCustomization(const PlayerCar& car) {
  auto& hub = car.root.Add<VehicleCustomizationsController>();
  hub.vehicleID = car.id;
  hub.vehiclesColorsController = AddColors(car);
  hub.vehicleWheelsManager = AddWheels(car);
  hub.vehicleSpoilerManager = AddSpoiler(car);
  hub.vehicleFlagsController = AddFlags(car);
  hub.vehicleNeonController = car.root.Add<VehicleNeonController>();
  hub.vehicleNeonController->neonProjector = car.accessories.underglow;
  // The list starts with the last element of `plates` and ends with the first.
  hub.carPlateControllers = {AddPlate(car.accessories.plates.back()), AddPlate(car.accessories.plates.front())};
  AddUpgrades(car);
  car.root.Add<BodyKitChanger>().bodyKits.assign(car.accessories.bodyKits.begin(), car.accessories.bodyKits.end());
  car.controller.hornClip = hub.GetHornSound();

  auto& ground = car.root.Add<GroundPatches>();
  ground.car = car.controller;
  // The objects that own the renderers are moved, so the neon's light stays on the ground along
  // with the shadow.
  ground.patches = {car.body.shadow.Owner(), car.accessories.underglow.Owner()};
}

}  // namespace qv
