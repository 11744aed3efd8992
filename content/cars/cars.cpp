/*
 * Registers the cars and what they share as resources, mostly through functions that make them on
 * demand. RegisterCars adds the shared parts, traffic and catalogue first, then a model, two
 * templates and a portrait for each vehicle. These find the model again by its path, so
 * registering a car does not itself build one.
 */
#include "content/cars/cars.h"

#include "app/player_vehicles_manager.h"
#include "content/cars/car_model.h"
#include "content/cars/customization/wares.h"
#include "content/cars/effects/tailpipes.h"
#include "content/cars/parts/car_part.h"
#include "content/cars/parts/spoilers.h"
#include "content/cars/parts/wheels.h"
#include "content/cars/player/car_mirrors.h"
#include "content/cars/player/player_car.h"
#include "content/cars/traffic.h"
#include "engine/scene/resources.h"

namespace qv {
namespace {

// A car whose design cannot be read has no templates.
void AddCarTemplate(std::string path, const std::string& vehiclePath, const std::string& name,
                    const std::function<void(Object&, const CarModel&)>& build) {
  Resources::Add<Template>(std::move(path), [=]() -> std::shared_ptr<Template> {
    const CarModel* model = CarModel::Keep(vehiclePath);
    if (!model) return nullptr;
    // The template holds a bare pointer to the model, so it relies on Keep, not Load, to have
    // fetched it.
    return std::make_shared<Template>(name, [=](Object& root) { build(root, *model); });
  });
}

void RegisterCar(const PlayerVehiclesManager::Vehicle& vehicle) {
  const std::string& path = vehicle.vehiclePath;
  // "Cars/coupe" gives "coupe", the name of the design file. Without a slash, rfind gives npos,
  // which wraps to 0 when 1 is added, and the whole path is used.
  Resources::Add<CarModel>(CarModel::ResourcePath(path), [path] { return CarModel(path.substr(path.rfind('/') + 1)); });
  AddCarTemplate(path, path, vehicle.displayName, [path, id = vehicle.id](Object& root, const CarModel& model) {
    BuildPlayerCar(root, id, path, model);
  });
  AddCarTemplate(MirrorsPath(path), path, "Mirrors", BuildMirrors);
  AddPortraitSprite(vehicle.spritePath, {512, 256}, [path] { return CarPortrait(path); });
}

}  // namespace

void RegisterCars() {
  RegisterFlames();
  Wheels::Register();
  Spoilers::Register();
  RegisterWares();
  RegisterTraffic();
  Resources::AddData<PlayerVehiclesManager>(PlayerVehiclesManager::kPath, "data/vehicles.json");
  // The catalogue must be registered before this asks for it; if there is none, no cars are added.
  if (const auto* catalogue = PlayerVehiclesManager::Instance())
    std::ranges::for_each(catalogue->vehicles, RegisterCar);
}

// The pieces hold what the picture needs of the model, which goes once the picture is taken unless the car is driven.
Portrait CarPortrait(const std::string& vehiclePath) {
  const auto model = Resources::Load<CarModel>(CarModel::ResourcePath(vehiclePath));
  if (!model) return {};
  const Vec3 size = model->mounts.body.Size();
  const Vec3 middle = model->mounts.body.Centre() - Vec3(0, 0.22f, -0.3f);
  // The distance grows with the car: 4.4 long and 1.3 high gives 6.6 + 2.99, about 9.6.
  Portrait portrait = StudioPortrait(middle + Vec3(0.72f, 0.16f, 0.68f) * (size.z * 1.5f + size.y * 2.3f), middle);
  portrait.fieldOfView = 16;
  portrait.pieces = model->Pieces(model->livery.paint);
  return portrait;
}

}  // namespace qv
