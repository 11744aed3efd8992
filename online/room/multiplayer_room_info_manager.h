#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "packages/rooms/network_view.h"

namespace qv {

// One row of a room's list of players.
class UIRoomPlayerInfo : public Component {
 public:
  Ref<Label> number, nickName;
  Ref<Image> platformImage;

  void Setup(int place, std::string name, const Sprite& platformIcon);

 protected:
  NEEDS_WIRING(number, nickName, platformImage)
};

// Over a free drive or shared traffic: the room's code, who is in it, and the chat's notices of their coming and going.
class MultiplayerRoomInfoManager : public Component {
 public:
  struct Platform {
    Sprite sprite;
    std::string platformName;
  };

  Ref<Object> roomInfoButton;
  Ref<Object> playersListView;
  Ref<Object> playersList;  // the rows' parent
  Template uiPlayerInfoPrefab;
  Ref<Label> roomName;
  std::vector<Platform> platforms;

  // None where it has hidden itself.
  static MultiplayerRoomInfoManager* Instance();

  void AddPlayer(NetworkView& car);
  void RemovePlayer(const NetworkView& car);
  void OnDropdownButtonClicked();

 protected:
  NEEDS_WIRING(roomInfoButton, playersListView, playersList, uiPlayerInfoPrefab, roomName)
  void OnStart() override;

 private:
  void FindPlayers();
  void UpdateViews();
  Sprite PlatformIconOf(const RoomPlayer& player) const;

  static inline Ref<MultiplayerRoomInfoManager> instance;

  std::vector<PlayerHandle> activePlayers;  // whose cars are in the scene
  bool isPlayersListEnabled = false;
};

}  // namespace qv
