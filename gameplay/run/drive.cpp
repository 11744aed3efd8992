#include "gameplay/run/drive.h"

#include "gameplay/run/game_play_handler.h"

namespace qv {

Drive CurrentDrive() {
  if (!QZ_GamePlayHandler::Instance()) return Drive::OpenWorld;
  switch (QZ_GamePlayHandler::onlineMode()) {
    case QZ_GamePlayHandler::OnlineMode::Racing: return Drive::OnlineRace;
    case QZ_GamePlayHandler::OnlineMode::Traffic: return Drive::OnlineTraffic;
    default: return Drive::OfflineHighway;
  }
}

}  // namespace qv
