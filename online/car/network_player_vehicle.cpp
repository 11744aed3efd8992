/*
 * Makes a car part of the room it is driven in. On creation a second car of the same remote player
 * is put away; on enabling, the car is entered with the traffic mode and the room's overlay; on
 * start it gets its name tag, look and chat. Disabling takes those entries back. The managers are
 * asked for at each use, because a scene may have none of them.
 */
#include "online/car/network_player_vehicle.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/player_handler.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "online/car_look_properties.h"
#include "online/online_helper_tools.h"
#include "online/player_properties_keys.h"
#include "online/room/chat.h"
#include "online/room/multiplayer_room_info_manager.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"
#include "online/traffic_mode/traffic_mode_network_view.h"
#include "packages/rooms/room_client.h"
#include "packages/vehicle/car_controller.h"

namespace qv {
namespace {

constexpr float kCarHolderHeight = -0.04f;
constexpr int kMostPower = 99'999;

std::string PowerText(const RoomValue& value) {
  // The fallback of -1 lies outside the range, so it can stand for a value that is of no use and
  // is shown as dashes. A power of 0 is still shown as a figure.
  const int power = value.Within(0, kMostPower, -1);
  return power < 0 ? "---" : std::to_string(power);
}

}  // namespace

void PlayerInformation::SetupView(std::string nickName, std::string vehicleSpecs) {
  playerNickNameText->text = std::move(nickName);
  playerVehicleSpecsText->text = std::move(vehicleSpecs);
}

// A player drives one car. Any other that a peer asks for would stand in the road on every device, so it is put away
// before it can take part in a step.
void NetworkPlayerVehicle::OnCreate() {
  networkView = Owner().Get<NetworkView>();
  // The other methods use the view without a check, so the component has to be off when there is
  // none.
  if (!networkView) return SetEnabled(false);
  if (!IsSpareCar()) return;
  Log::Warning("[Rooms] {} has a car already; another was not made.",
               OnlineHelperTools::NickNameOf(*networkView->OwningPlayer()));
  Owner().SetActive(false);
  Owner().Destroy();
}

bool NetworkPlayerVehicle::IsSpareCar() const {
  const PlayerHandle& owner = networkView->OwningPlayer();
  // Without an owner nothing can be compared, and the local player's car is not put away. OnCreate
  // relies on the first of these when it dereferences the owner for its log line.
  if (!owner || owner->isLocal) return false;
  return std::ranges::any_of(Scenes::Active().Roots(), [&](const Object* root) {
    const auto* car = root->Get<NetworkPlayerVehicle>();
    // A car that is about to be destroyed does not count, so its owner can be given a new one at
    // once. The view is checked because a car found here may have none.
    return car && car != this && !root->IsDoomed() && car->networkView && car->networkView->OwningPlayer() == owner;
  });
}

void NetworkPlayerVehicle::OnEnable() {
  auto* trafficMode = TrafficModeGameManager::Instance();
  if (trafficMode && !networkView->IsMine()) {
    // The holder is an object of its own, not a child of the car, so OnUpdate has to move it and
    // OnDisable has to destroy it.
    carHolderTransform = Instantiate(trafficMode->carHolderPrefab);
    Instantiate(*Resources::Keep<Template>(OnlineHighwayGame::kOtherPlayerMarker), *carHolderTransform);
    trafficMode->AddOtherPlayer(*networkView);
  }
  // The overlay lists every car, one's own included, unlike the traffic mode above.
  if (auto* overlay = MultiplayerRoomInfoManager::Instance()) overlay->AddPlayer(*networkView);
}

void NetworkPlayerVehicle::OnStart() {
  DisableRedundantComponents();
  UpdatePlayerInfo();
  SetupVehicle();
  Owner().GetOrAdd<NetworkViewChatManager>();
  Owner().GetOrAdd<TrafficModeNetworkView>();
}

void NetworkPlayerVehicle::OnUpdate() {
  const Vec3 position = Owner().Position();
  // Only the place along and across the road is followed, so the marker does not bounce or tilt
  // with the car.
  if (carHolderTransform) carHolderTransform->SetPosition({position.x, kCarHolderHeight, position.z});
}

void NetworkPlayerVehicle::OnDisable() {
  if (carHolderTransform) carHolderTransform->Destroy();
  if (auto* trafficMode = TrafficModeGameManager::Instance()) trafficMode->RemoveOtherPlayer(*networkView);
  // Leaving a room or closing the game also ends up here, when the client may be gone already. The
  // overlay is only told while the room goes on.
  const auto* rooms = ServiceIfRunning<RoomClient>();
  auto* overlay = MultiplayerRoomInfoManager::Instance();
  if (overlay && rooms && rooms->InRoom()) overlay->RemovePlayer(*networkView);
}

void NetworkPlayerVehicle::DisableRedundantComponents() {
  if (auto* runState = Owner().Get<QZ_PlayerHandler>()) runState->SetEnabled(false);
}

// Can be called again when the owner's properties have changed, as it reads them anew and replaces
// both texts.
void NetworkPlayerVehicle::UpdatePlayerInfo() {
  using namespace PlayerPropertiesKeys;
  const RoomPlayer& owner = *networkView->OwningPlayer();
  // Players see tags over the others' cars but not over their own.
  playerInformation->Owner().SetActive(!owner.isLocal);
  // Gives for example "350HP | 500NM", or "---HP | 500NM" if the first figure is of no use.
  playerInformation->SetupView(OnlineHelperTools::NickNameOf(owner),
                               fmt::format("{}HP | {}NM", PowerText(owner.properties[VEHICLE_POWER_HP]),
                                           PowerText(owner.properties[VEHICLE_POWER_NM])));
}

void NetworkPlayerVehicle::SetupVehicle() {
  // Only a copy is dressed from the room's properties; one's own car is left as it is.
  if (networkView->IsMine()) return;
  Log::Info("Setting up vehicel customization for: {}", Owner().name);
  // The stream does not tell of the highway's steering aid, without which a copy would swerve far more than its owner.
  Owner().Get<CarController>()->enableHighwayControls = QZ_GamePlayHandler::Instance() != nullptr;

  auto& vcc = *Owner().Get<VehicleCustomizationsController>();
  vcc.Wear(ReadLook(networkView->OwningPlayer()->properties, vcc.Look()));
}

}  // namespace qv
