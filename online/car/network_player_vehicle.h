#pragma once

#include <string>

#include "engine/ui/label.h"

namespace qv {

class NetworkView;

// The name tag over another player's car.
class PlayerInformation : public Component {
 public:
  Ref<Label> playerNickNameText;
  Ref<Label> playerVehicleSpecsText;

  void SetupView(std::string nickName, std::string vehicleSpecs);

 protected:
  NEEDS_WIRING(playerNickNameText, playerVehicleSpecsText)
};

// Makes a player's car a member of its room: a copy gets its owner's look and name, and every car a voice in the chat.
// A car that no room made switches it off.
class NetworkPlayerVehicle : public Component {
 public:
  Ref<PlayerInformation> playerInformation;  // hidden until it is needed

  void UpdatePlayerInfo();
  void SetupVehicle();

 protected:
  NEEDS_WIRING(playerInformation)
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void DisableRedundantComponents();
  bool IsSpareCar() const;  // one of a player who has a car already

  Ref<NetworkView> networkView;
  Ref<Object> carHolderTransform;  // carries a copy's marker, at the road's height whatever the copy does
};

}  // namespace qv
