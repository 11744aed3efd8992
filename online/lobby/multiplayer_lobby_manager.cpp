/*
 * Keeps the online screen connected to the room service and shows the loading view or an error
 * alert as that goes. Enabling the screen subscribes to the client's events and then connects. A
 * change of region is carried out in two halves: OnRegionSelected disconnects, and OnDisconnected
 * connects again with the newly stored region. `reconnectToMaster` and `mayReconnect` must both be
 * true for that second half to happen.
 */
#include "online/lobby/multiplayer_lobby_manager.h"

#include "app/player_vehicles_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/config.h"
#include "engine/store/prefs.h"
#include "gameplay/run/game_play_handler.h"
#include "online/online_helper_tools.h"
#include "packages/localization/localization.h"
#include "packages/rooms/room_client.h"

namespace qv {

using OnlineHelperTools::networkRegions;

namespace {

constexpr char kRegionKey[] = "NETWORK_SELECTED_REGION_INDEX";
constexpr int kDefaultRegion = 1;

}  // namespace

std::string MultiplayerLobbyManager::RoomPropertyKey_FinishTime(int actorNumber) {
  // Actor 3 gets the key "ft3", so players' finish times do not overwrite one another.
  return RoomPropertyKeyPrefix_FINISH_TIME + std::to_string(actorNumber);
}

int MultiplayerLobbyManager::NetworkRegionIndex() {
  const int stored = Prefs::GetInt(kRegionKey, kDefaultRegion);
  // A stored index outside the list, such as -1, gives the default, so callers use the result as
  // an index without a check.
  return stored >= 0 && stored < std::ssize(networkRegions) ? stored : kDefaultRegion;
}

void MultiplayerLobbyManager::OnEnable() {
  WhileEnabled(Rooms().onConnectedToMaster, [this] { OnConnectedToMaster(); });
  WhileEnabled(Rooms().onDisconnected, [this](DisconnectCause cause) { OnDisconnected(cause); });
  connectionFailAlert->SetActive(false);
  UpdateRegions();
  // Subscribed only after the list has been filled, so that filling it cannot pass for a choice
  // and drop the connection.
  WhileEnabled(regionsDropDown->onValueChanged, [this](int index) { OnRegionSelected(index); });
  // Entering a room's map stops the queue, so it has to be set running again for this screen.
  Rooms().isMessageQueueRunning = true;
  EnableLoadingView(!Rooms().IsConnectedAndReady());
  ConnectToMaster();
}

void MultiplayerLobbyManager::OnStart() { QZ_GamePlayHandler::onlineMode() = QZ_GamePlayHandler::OnlineMode::None; }

void MultiplayerLobbyManager::ConnectToMaster() {
  // Lobbies call this before each request, so an existing connection or one under way must be left
  // alone.
  if (Rooms().CurrentState() != RoomClient::State::Disconnected) return;
  EnableLoadingView(true);
  for (const Vehicle& vehicle : PlayerVehiclesManager::Instance()->vehicles) {
    // Each car in the catalogue is allowed as a player's own before connecting, so the permissions
    // are in place by the time a room is joined.
    Rooms().AllowTemplates(vehicle.vehiclePath, Ownership::Player);
  }
  const auto networkAppId = Config::Get("rooms.appId").As<std::string>();
  Rooms().Connect(networkAppId, multiplayerVersion, networkRegions[NetworkRegionIndex()].code);
}

void MultiplayerLobbyManager::DisconnectFromMaster() {
  // Cleared before disconnecting, so that OnDisconnected does not undo a deliberate exit by
  // connecting again.
  mayReconnect = false;
  if (Rooms().IsConnectedAndReady()) Rooms().Disconnect();
}

void MultiplayerLobbyManager::UpdateRegions() {
  std::vector<std::string> names;
  for (const auto& region : networkRegions) {
    names.push_back(OnlineHelperTools::ConvertFromRegionCodeToReadable(region.code));
  }
  regionsDropDown->SetOptions(std::move(names));
  regionsDropDown->SetValue(NetworkRegionIndex(), Announce::No);
}

void MultiplayerLobbyManager::OnRegionSelected(int index) {
  if (index != NetworkRegionIndex()) Prefs::SetInt(kRegionKey, index);
  DisconnectFromMaster();
  // Must follow DisconnectFromMaster, which clears `mayReconnect`; set earlier, the permission
  // would be lost and the new region never connected to.
  reconnectToMaster = mayReconnect = true;
}

void MultiplayerLobbyManager::EnableLoadingView(bool shown) { loadingProgressView->SetActive(shown); }

void MultiplayerLobbyManager::OnConnectedToMaster() {
  mayReconnect = true;
  EnableLoadingView(false);
  Log::Info("CONNECTED TO MASTER SERVER! Server location: {}", Rooms().Region());
}

void MultiplayerLobbyManager::OnDisconnected(DisconnectCause cause) {
  EnableLoadingView(false);
  // The exchange spends the permission. After a choice of region the first disconnect finds true,
  // leaves false and connects; if that attempt fails, the next one finds false and stops.
  // ConnectToMaster shows the loading view again, so hiding it has to come first.
  if (reconnectToMaster && std::exchange(mayReconnect, false)) ConnectToMaster();
  // A disconnect that the client asked for is no failure and raises no alert.
  if (cause == DisconnectCause::ByClient) return;
  connectionFailErrorCode->text = fmt::format("{}: {}", ToUpper(Localization::Translate("Error Code")), int(cause));
  connectionFailAlert->SetActive(true);
}

}  // namespace qv
