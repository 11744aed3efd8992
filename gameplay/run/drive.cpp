#include "gameplay/run/drive.h"

#include "gameplay/run/game_play_handler.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/traffic_mode/traffic_mode_game_manager.h"

namespace qv {

// An online drive stays one until its scene is left, though its room may be gone by then.
Drive CurrentDrive() {
  if (MultiplayerRacingModeGameManager::Instance()) return Drive::OnlineRace;
  if (TrafficModeGameManager::Instance()) return Drive::OnlineTraffic;
  return QZ_GamePlayHandler::Instance() ? Drive::OfflineHighway : Drive::OpenWorld;
}

}  // namespace qv
