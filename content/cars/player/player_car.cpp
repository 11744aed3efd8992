#include "content/cars/player/player_car.h"

#include "app/layers.h"
#include "content/cars/customization/car_customization.h"
#include "content/cars/customization/suits.h"
#include "content/cars/effects/car_effects.h"
#include "content/cars/player/car_lamps.h"
#include "content/cars/player/car_mirrors.h"
#include "content/cars/player/car_networking.h"
#include "content/cars/player/ground_shadow.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "gameplay/player_car/car_look_controller.h"
#include "gameplay/run/player_handler.h"
#include "packages/vehicle/camera/camera_mount.h"
#include "packages/vehicle/car_rig.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

constexpr float kNearMissGap = 2.5f;  // m beside the body: past a car in the next lane, short of the lane beyond

// At the lowest quality the car that one drives, watched from outside, is drawn as traffic is: its full body, behind
// which the camera always is, would cost a fifth of the frame. From the seat it keeps its cabin.
class PlainAtLowestQuality : public Component {
 public:
  std::vector<Ref<MeshRenderer>> full;
  Ref<MeshRenderer> middle;
  Ref<CarController> car;

 protected:
  void OnStart() override {
    for (const auto& renderer : full) reach.push_back(renderer->visibleTo);
    middleFrom = middle->visibleFrom;
  }

  void OnLateUpdate() override {
    const VehicleScene& scene = VehicleScene::Instance();
    const bool plain = Renderer::Settings().quality == 0 && scene.activePlayerVehicle == car &&
                       scene.activePlayerCamera && !CarLookController::IsFPS();
    if (plain == isPlain) return;
    isPlain = plain;
    for (size_t i = 0; i < full.size(); ++i) full[i]->visibleTo = plain ? 0 : reach[i];
    middle->visibleFrom = plain ? 0 : middleFrom;
  }

 private:
  std::vector<float> reach;
  float middleFrom = 0;
  bool isPlain = false;
};

CarController& Rig(Object& root, const CarModel& model) {
  const auto places = model.WheelPlaces();
  const auto axle = [](Vec3 hub) { return CarShape::Axle{hub.z, hub.x, hub.y}; };
  Bounds hull = model.mounts.body;
  hull.min.y = std::max(hull.min.y, 0.2f);  // clears a kerb, however low the skirts hang
  CarController& controller =
      RigCar(root, model.file["performance"].As<CarSpec>(), {axle(places[1].hub), axle(places[3].hub), hull});
  for (size_t i = 0; i < places.size(); ++i) AddWheel(*controller.Wheels()[i]->wheelModel, model, places[i]);
  return controller;
}

void AddCameraMounts(const PlayerCar& car) {
  const CarDesign& design = car.model.design;
  // In a low car the camera sits as high as the roof allows, to see more of the road.
  const Cockpit cockpit(design);
  const Vec3 eye = cockpit.eye + kUp * Lerp(0.f, 0.035f, InverseLerp(0.31f, 0.24f, cockpit.eye.y - cockpit.ledge));
  const float scuttle = design.cabin.front + 0.05f;
  car.root.AddChild("Driver's Eyes", eye, Euler(6, 0, 0)).Add<CameraMount>(CameraMount::Kind::FirstPerson);
  car.root.AddChild("Bonnet Camera", {0, design.body.LidHeight(0, scuttle) + 0.24f, scuttle}, Euler(2, 0, 0))
      .Add<CameraMount>(CameraMount::Kind::Wheel);
}

void AddLook(const PlayerCar& car, const std::string& vehiclePath) {
  auto& look = car.root.Add<CarLookController>();
  look.pathToMirrors = MirrorsPath(vehiclePath);
  look.gearText = car.cabin.gearText;
  look.driverCharacter = car.cabin.driver.root;
  Dress(car.cabin.driver);  // in the suit chosen in the garage, which is one for every car
  look.exterior = {car.body.cabinTrim.Owner(), car.body.glass.Owner(), car.body.brakeLamps.Owner()};
  look.interior = {car.cabin.fittings};
  look.objectsToDisableInExterior = {car.cabin.display};

  const CarBody& body = car.body;
  auto& plain = car.root.Add<PlainAtLowestQuality>();
  plain.full = {body.paint, body.trim, body.cabinTrim, body.glass, body.headLamps, body.tailLamps, body.brakeLamps};
  plain.middle = body.middle;
  plain.car = car.controller;
}

void AddPlayerHandler(const PlayerCar& car) {
  auto& handler = car.root.Add<QZ_PlayerHandler>();
  handler.SetEnabled(false);
  handler.nearMissCheckTransform = car.root.AddChild("Near Miss Check", {0, 0.6f, 0});
  handler.nearMissCheckDistance = car.model.mounts.body.max.x + kNearMissGap;
}

}  // namespace

void BuildPlayerCar(Object& root, int id, const std::string& vehiclePath, const CarModel& model) {
  root.SetLayer(Layer::PlayerCar);
  CarController& controller = Rig(root, model);
  const PlayerCar car{root, id, model, controller, {root, model}, {root, model}, {root, model, controller.stock}};
  car.body.shadow.Owner().Add<GroundShadow>();
  AddCameraMounts(car);
  AddLamps(car);
  AddEffects(car);
  AddLook(car, vehiclePath);
  AddCustomization(car);
  AddPlayerHandler(car);
  AddNetworking(car);
}

}  // namespace qv
