#pragma once

#include <string>
#include <vector>

#include "app/common_variables.h"
#include "app/economy/currency.h"
#include "engine/core/math.h"

namespace qv {

class CarController;

// The catalogue of the player's cars, with which of them are owned and which is selected.
class PlayerVehiclesManager {
 public:
  static constexpr char kPath[] = "Assets/PlayerVehiclesData";
  static constexpr std::string_view kSelectedKey = COMMON_VARIABLES::PREFERENCES::USER_SELECTED_CAR_ID;

  struct Vehicle {
    // How it is obtained. Only `Default` and `Subscription` cars are sold.
    enum class Type { Default, DailyRewards, Exclusive, Subscription, LevelReward };

    std::string vehiclePath;  // of its Template
    std::string spritePath;
    std::string displayName;
    int id = 0;
    bool isNewVehicle = false;
    bool isBought = false;  // owned from the start
    qv::Pricing Pricing;
    Type type = Type::Default;
    int index = 0;  // its place in the catalogue, as of the last lookup
    float yPositionAtZero = 0;
    bool excludeFromGame = false;

    static Vehicle FromJson(const Json& json);

    const std::string& DisplayName() const { return displayName; }

    bool IsBought() const;
    void SetIsBought(bool value) const;
  };

  int defaultVehicleID = 0;
  std::vector<Vehicle> vehicles;  // in the order of the menus

  static PlayerVehiclesManager FromJson(const Json& json);
  static PlayerVehiclesManager* Instance();

  // Nothing when the stored id is not in the catalogue.
  Vehicle* GetPlayerSelectedVehicle();

  // The car to spawn or show: the selected one, or else the default one.
  Vehicle& SelectedOrDefaultVehicle();

  Vehicle* GetVehicleByID(int vehicleID);

  // Reports a car that cannot be made, and returns nothing.
  CarController* InstantiateVehicleByID(int vehicleID, Vec3 position, Quat rotation);
};

using Vehicle = PlayerVehiclesManager::Vehicle;

}  // namespace qv
