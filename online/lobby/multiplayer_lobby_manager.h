#pragma once

#include <string>

#include "engine/ui/dropdown.h"
#include "packages/rooms/wire/room_types.h"

namespace qv {

// Connects the online screen to the room service, in the region that the player chose.
class MultiplayerLobbyManager : public Component {
 public:
  static constexpr char multiplayerVersion[] = "QDX_1.0";

  // The properties of a room. Only its master can write them, but for a finish time, which is its player's own.
  static constexpr char RoomPropertyKey_MODE[] = "1";
  static constexpr char RoomPropertyKey_MAP[] = "2";  // a position in one of the scene loader's lists
  static constexpr char RoomPropertyKey_IS_STARTED[] = "is";
  static constexpr char RoomPropertyKey_START_TIME[] = "sttm";  // of a race's countdown
  static constexpr char RoomPropertyKeyPrefix_FINISH_TIME[] = "ft";
  static constexpr int RoomPropertyValue_FreeDriveMode = 1;
  static constexpr int RoomPropertyValue_TrafficMode = 2;
  static constexpr int RoomPropertyValue_RacingMode = 3;

  Ref<Object> loadingProgressView;
  Ref<Dropdown> regionsDropDown;
  Ref<Object> connectionFailAlert;
  Ref<Label> connectionFailErrorCode;

  static std::string RoomPropertyKey_FinishTime(int actorNumber);
  static int NetworkRegionIndex();

  void ConnectToMaster();
  void DisconnectFromMaster();
  void UpdateRegions();
  void OnRegionSelected(int index);
  void EnableLoadingView(bool shown);

 protected:
  NEEDS_WIRING(loadingProgressView, regionsDropDown, connectionFailAlert, connectionFailErrorCode)
  void OnEnable() override;
  void OnStart() override;

 private:
  void OnConnectedToMaster();
  void OnDisconnected(DisconnectCause cause);

  bool reconnectToMaster = false;  // from the first choice of a region on

  // Not after an attempt that failed, or the loading view would never let the player choose again; nor on leaving.
  bool mayReconnect = false;
};

}  // namespace qv
