/*
 * Reads the car catalogue from JSON, and answers which car is selected, which are owned and how to
 * spawn one. The catalogue comes from a resource, while purchases and the selection live in the
 * preferences, by car id. Lookups go through one search by id, which hands out pointers into
 * `vehicles`; they go stale if that vector reallocates.
 */
#include "app/player_vehicles_manager.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

std::string UnlockedKey(int id) { return fmt::format("{}{}", COMMON_VARIABLES::PREFERENCES::UNLOCKED_CAR, id); }

}  // namespace

Vehicle Vehicle::FromJson(const Json& json) {
  return {.vehiclePath = json["vehiclePath"].As<std::string>(),
          .spritePath = json["spritePath"].As<std::string>(),
          .displayName = json["displayName"].Or<std::string>({}),
          .id = json["id"].As<int>(),
          .isNewVehicle = json["isNewVehicle"].Or(false),
          .isBought = json["isBought"].Or(false),
          .Pricing = json["Pricing"].Or(qv::Pricing{}),
          .type = json["type"].Or(Type::Default),
          .yPositionAtZero = json["yPositionAtZero"].Or(0.f),
          .excludeFromGame = json["excludeFromGame"].Or(false)};
}

// Either source is enough, so storing false does not take away a car that the catalogue marks as
// bought.
bool Vehicle::IsBought() const { return Prefs::GetBool(UnlockedKey(id)) || isBought; }

void Vehicle::SetIsBought(bool value) const { Prefs::SetBool(UnlockedKey(id), value); }

PlayerVehiclesManager PlayerVehiclesManager::FromJson(const Json& json) {
  PlayerVehiclesManager catalogue{json["defaultVehicleID"].As<int>(), json["vehicles"].As<std::vector<Vehicle>>()};
  // SelectedOrDefaultVehicle dereferences the default car without a check, so a catalogue that
  // lacks it is refused here.
  if (!catalogue.GetVehicleByID(catalogue.defaultVehicleID)) json["defaultVehicleID"].Reject("must name a car");
  return catalogue;
}

PlayerVehiclesManager* PlayerVehiclesManager::Instance() { return Resources::Keep<PlayerVehiclesManager>(kPath); }

Vehicle* PlayerVehiclesManager::GetPlayerSelectedVehicle() {
  return GetVehicleByID(Prefs::GetInt(kSelectedKey, defaultVehicleID));
}

Vehicle& PlayerVehiclesManager::SelectedOrDefaultVehicle() {
  Vehicle* selected = GetPlayerSelectedVehicle();
  return selected ? *selected : *GetVehicleByID(defaultVehicleID);
}

Vehicle* PlayerVehiclesManager::GetVehicleByID(int vehicleID) {
  const auto found = std::ranges::find(vehicles, vehicleID, &Vehicle::id);
  if (found == vehicles.end()) return nullptr;
  // With ids 4, 7 and 9, looking up 7 sets its index to 1. Of duplicate ids the first wins.
  found->index = int(found - vehicles.begin());
  return &*found;
}

CarController* PlayerVehiclesManager::InstantiateVehicleByID(int vehicleID, Vec3 position, Quat rotation) {
  const Vehicle* vehicle = GetVehicleByID(vehicleID);
  const auto original = vehicle ? Resources::Load<Template>(vehicle->vehiclePath) : nullptr;
  // An unknown id and a path that loads nothing both end here, so `vehicle` is not null below.
  if (!original) {
    Log::Error("[PlayerVehiclesManager] There is no template for car {}", vehicleID);
    return nullptr;
  }
  return Instantiate(*original, position + kUp * vehicle->yPositionAtZero, rotation).Get<CarController>();
}

}  // namespace qv
