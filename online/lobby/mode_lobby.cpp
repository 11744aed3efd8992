/*
 * Carries a lobby's room requests from the button to the answer. The derived screen remembers the
 * request as its pending action; ReadyOrConnect either lets it go ahead or starts connecting, and
 * the connected event then runs it again. Joining, failing and disconnecting all end in Settle,
 * which drops the action, calls the derived screen's hook and refreshes the view. What differs by
 * mode, such as scenes, map key and code format, is read from `rules`.
 */
#include "online/lobby/mode_lobby.h"

#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"
#include "packages/rooms/room_client.h"

namespace qv {

using Keys = MultiplayerLobbyManager;

Sprite ModeLobby::CarSprite(int carID) {
  const Vehicle* vehicle = PlayerVehiclesManager::Instance()->GetVehicleByID(carID);
  // A car that is not in the catalogue and a picture that does not load both end in an empty
  // sprite, so callers need no null check.
  const auto sprite = vehicle ? Resources::Load<Sprite>(vehicle->spritePath) : nullptr;
  return sprite ? *sprite : Sprite();
}

void ModeLobby::OnCopyRoomCodeButtonClicked() {
  if (const Room* room = Rooms().CurrentRoom()) App().writeClipboard(room->name);
}

void ModeLobby::OnShareRoomCodeButtonClicked() {
  OnCopyRoomCodeButtonClicked();
  if (const Room* room = Rooms().CurrentRoom()) OnlineHelperTools::ShareRoomCodeInvitation(room->name);
}

void ModeLobby::OnEnable() {
  RoomClient& client = Rooms();
  WhileEnabled(client.onConnectedToMaster, [this] {
    // A pending action looks after the loading view itself, so the view is hidden here only when
    // there is none.
    if (!RunPendingAction()) lobbyManager->EnableLoadingView(false);
  });
  WhileEnabled(client.onDisconnected, [this](DisconnectCause) { Settle(&ModeLobby::OnOutOfRoom); });
  WhileEnabled(client.onJoinedRoom, [this] { Settle(&ModeLobby::OnJoinedRoom); });
  WhileEnabled(client.onCreateRoomFailed, [this](RoomError error) {
    Log::Info("On Create Room Failed with error code {0} and error message {1}", int(error), Describe(error));
    CreateFailedMessage().SetActive(true);
    Settle(&ModeLobby::OnOutOfRoom);
  });
  WhileEnabled(client.onJoinRoomFailed, [this](RoomError) {
    messageJoinRoomFailed->SetActive(true);
    Settle(&ModeLobby::OnOutOfRoom);
  });
  WhileEnabled(client.onPlayerEntered, [this](const PlayerHandle&) { UpdateView(); });
  WhileEnabled(client.onPlayerLeft, [this](const PlayerHandle&) { UpdateView(); });
  WhileEnabled(client.onPlayerPropertiesChanged, [this](const PlayerHandle&, const Properties&) { UpdateView(); });
  // The handlers above hear nothing while the screen is disabled, so the view is brought up to
  // date once on return.
  UpdateView();
}

// What the player asked for has come to an end, one way or the other.
void ModeLobby::Settle(void (ModeLobby::*then)()) {
  // This comes before the hook: an action left in place would be run again at the next connection,
  // although it has been answered.
  DropPendingAction();
  // A connection still under way keeps the loading view up, and the connected handler deals with
  // it later.
  lobbyManager->EnableLoadingView(Rooms().CurrentState() == RoomClient::State::Connecting);
  (this->*then)();
  UpdateView();
}

// Callers must record their pending action first, since on false they simply return and rely on
// the connected handler to repeat it. ConnectToMaster does nothing unless the client is
// disconnected, so calling it while connected or connecting does no harm.
bool ModeLobby::ReadyOrConnect() {
  lobbyManager->EnableLoadingView(true);
  lobbyManager->ConnectToMaster();
  return Rooms().IsConnectedAndReady();
}

bool ModeLobby::AcceptsCode(std::string_view typed) {
  if (!rules.code.Fits(typed)) messageJoinRoomFailed->SetActive(true);
  return rules.code.Fits(typed);
}

void ModeLobby::WhenMasterRaises(int code, std::function<void()> handler) {
  // The code and the handler are held by value because the subscription outlives this call.
  WhileEnabled(Rooms().onEvent, [code, handler = std::move(handler)](int raised, const MessageInfo& info) {
    if (raised == code && info.sender->isMaster) handler();
  });
}

int ModeLobby::StoredMap() const {
  const int stored = Prefs::GetInt(rules.mapKey, rules.defaultMap);
  // The result can index `rules.scenes`: with three scenes, a stored 3 or -1 gives the default
  // map.
  return stored >= 0 && stored < std::ssize(rules.scenes) ? stored : rules.defaultMap;
}

void ModeLobby::StoreMap(int index) const { Prefs::SetInt(rules.mapKey, index); }

RoomOptions ModeLobby::BasicRoomOptions(int maxPlayers, bool isVisible) const {
  return {.maxPlayers = maxPlayers,
          .visible = isVisible,
          .properties = {{Keys::RoomPropertyKey_MODE, rules.mode}, {Keys::RoomPropertyKey_MAP, StoredMap()}},
          .lobbyKeys = {Keys::RoomPropertyKey_MODE, Keys::RoomPropertyKey_MAP}};
}

void ModeLobby::LoadRoomsMap(QZ_GamePlayHandler::OnlineMode onlineMode) {
  // The map comes from the room and not from StoredMap, because a player who joins may have
  // another map in the preferences.
  const RoomValue& map = Rooms().CurrentRoom()->properties[Keys::RoomPropertyKey_MAP];
  Rooms().isMessageQueueRunning = false;
  QZ_GamePlayHandler::onlineMode() = onlineMode;
  SceneLoader::LoadScene(rules.scenes[map.Within(0, int(rules.scenes.size()) - 1, rules.defaultMap)]);
}

}  // namespace qv
