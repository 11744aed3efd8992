#pragma once

#include "content/screens/hud/driving_screen.h"

// What a room adds to the screens of a drive.
namespace qv {

class MultiplayerRacingModeGameManager;

// The chat, the emotes and the room's list of players, each where it has a use.
void AddRoomHud(Scene& scene, const DrivingScreen& driving);

// Makes `root` a canvas under the HUD.
void AddRaceCountdown(Object& root, MultiplayerRacingModeGameManager& race);

void AddRaceResults(const Screens& screens, GameSceneManager& coordinator);

}  // namespace qv
