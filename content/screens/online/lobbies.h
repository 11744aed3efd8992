#pragma once

#include <vector>

#include "content/ui/widget.h"

namespace qv {

class MultiplayerLobbyScreenManager;

// They belong to the screen, for a lobby may close while its message stays.
struct LobbyMessages {
  Widget joinFailed;
  Widget createFailed;
  Widget alreadyStarted;
};

// A map, as a lobby offers it.
struct MapOffer {
  Phrase name;
  Sprite picture;
};

std::vector<MapOffer> OpenWorldOffers();

// Each fills `body` while it is open.
void AddTrafficLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages);
void AddRacingLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages);
void AddFreeDriveLobby(const Widget& body, MultiplayerLobbyScreenManager& menus, const LobbyMessages& messages);

}  // namespace qv
