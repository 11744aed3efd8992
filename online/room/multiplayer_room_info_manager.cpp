/*
 * Tracks whose cars are in the scene, lists them on request and posts their coming and going to
 * the chat. OnStart decides whether the overlay applies at all, and then collects the players
 * already there without a notice. AddPlayer and RemovePlayer keep the set current afterwards, and
 * each change rebuilds the rows if the list is open.
 */
#include "online/room/multiplayer_room_info_manager.h"

#include "engine/core/strings.h"
#include "gameplay/run/drive.h"
#include "online/online_helper_tools.h"
#include "online/player_properties_keys.h"
#include "online/room/chat.h"
#include "packages/rooms/room_client.h"

namespace qv {
namespace {

void PostNotice(const RoomPlayer& player, ChatManager::MessageType type) {
  ChatManager::OnChatMessageReceived.Raise(OnlineHelperTools::NickNameOf(player), type, {});
}

}  // namespace

void UIRoomPlayerInfo::Setup(int place, std::string name, const Sprite& platformIcon) {
  number->text = std::to_string(place);
  nickName->text = std::move(name);
  platformImage->sprite = platformIcon;
  // A player whose platform matched nothing has an empty sprite, and the image is hidden instead
  // of drawn blank.
  platformImage->SetEnabled(bool(platformIcon));
}

MultiplayerRoomInfoManager* MultiplayerRoomInfoManager::Instance() {
  // Null before OnStart has run, where the overlay does not apply, and while it is inactive, so
  // callers must test the result.
  return instance && instance->IsActiveAndEnabled() ? instance.Get() : nullptr;
}

void MultiplayerRoomInfoManager::OnStart() {
  const bool shown = Rooms().InRoom() && CurrentDrive() != Drive::OnlineRace;
  roomInfoButton->SetActive(shown);
  // Leaves before the room is read, since outside one there may be none to take a name from.
  if (!shown) return Owner().SetActive(false);
  instance = this;
  roomName->text = Rooms().CurrentRoom()->name;
  FindPlayers();
  UpdateViews();
}

// The cars that were there before the overlay.
void MultiplayerRoomInfoManager::FindPlayers() {
  for (const Object* root : Scenes::Active().Roots()) {
    const auto* view = root->Get<NetworkView>();
    // Only root objects are looked at, and views that no player owns are passed over.
    if (view && view->OwningPlayer()) activePlayers.push_back(view->OwningPlayer());
  }
}

void MultiplayerRoomInfoManager::AddPlayer(NetworkView& car) {
  const PlayerHandle& owner = car.OwningPlayer();
  // A player already listed gets neither a second row nor another notice.
  if (std::ranges::count(activePlayers, owner) > 0) return;
  activePlayers.push_back(owner);
  UpdateViews();
  PostNotice(*owner, ChatManager::MessageType::PlayerJoined);
}

void MultiplayerRoomInfoManager::RemovePlayer(const NetworkView& car) {
  std::erase(activePlayers, car.OwningPlayer());
  UpdateViews();
  PostNotice(*car.OwningPlayer(), ChatManager::MessageType::PlayerLeft);
}

void MultiplayerRoomInfoManager::OnDropdownButtonClicked() {
  isPlayersListEnabled = !isPlayersListEnabled;
  UpdateViews();
}

// The player who joined first is number 1, at the bottom.
void MultiplayerRoomInfoManager::UpdateViews() {
  for (Object* row : playersList->Children()) {
    // Hidden first, so that an old row cannot show beside its replacement even if its destruction
    // is completed later.
    row->SetActive(false);
    row->Destroy();
  }
  playersListView->SetActive(isPlayersListEnabled);
  if (!isPlayersListEnabled) return;
  // The highest actor number comes first and takes the highest place: actors 2, 5 and 7 are listed
  // as 7, 5, 2 and numbered 3, 2, 1.
  std::ranges::sort(activePlayers, std::greater(), &RoomPlayer::actorNumber);
  int number = int(activePlayers.size());
  for (const PlayerHandle& player : activePlayers) {
    auto& row = *Instantiate(uiPlayerInfoPrefab, *playersList).Get<UIRoomPlayerInfo>();
    row.Setup(number--, OnlineHelperTools::NickNameOf(*player), PlatformIconOf(*player));
  }
}

Sprite MultiplayerRoomInfoManager::PlatformIconOf(const RoomPlayer& player) const {
  const std::string told = ToLower(player.properties[PlayerPropertiesKeys::PLAYER_INFO_DEVICE_PLATFORM].Or(""));
  for (const Platform& platform : platforms) {
    // Case is ignored and a part is enough: "Android" matches "android 13". The first match wins,
    // so the order of the platforms matters where one name contains another.
    if (told.find(ToLower(platform.platformName)) != told.npos) return platform.sprite;
  }
  return {};
}

}  // namespace qv
