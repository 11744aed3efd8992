// What a drive tells the daily tasks.
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "gameplay/run/drive.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "gameplay/run/player_handler.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"

namespace qv {
namespace {

using enum DailyTask::Type;
using GameMode = DailyTask::GameMode;
using Map = DailyTask::Map;

constexpr double kOnlineReportSeconds = 30;  // those drives have no end to report at

// Looks for each key anywhere in the lowercased scene name, so "City_Night_2" would still count as
// City_Night. A scene that matches none counts as City_Dawn.
Map TaskMap() {
  constexpr std::pair<std::string_view, Map> kMaps[] = {{"forest_day_foggy", Map::Forest},
                                                        {"desert_day", Map::Desert},
                                                        {"city_night", Map::City_Night},
                                                        {"highway_night", Map::Highway_Night}};
  const std::string scene = ToLower(Scenes::Active().Name());
  for (const auto& [name, map] : kMaps) {
    if (scene.find(name) != scene.npos) return map;
  }
  return Map::City_Dawn;
}

// An offline highway leaves the first switch and is told apart by its run's mode. The run's
// handler is read unchecked there, so it must exist by then.
GameMode TaskGameMode() {
  switch (CurrentDrive()) {
    case Drive::OnlineRace: return GameMode::OnlineRacing;
    case Drive::OpenWorld: return GameMode::OnlineMultiplayer;
    case Drive::OnlineTraffic: return GameMode::OnlineTrafficMode;
    case Drive::OfflineHighway: break;
  }
  switch (QZ_GamePlayHandler::Instance()->mode) {
    case QZ_GamePlayHandler::Mode::TimeAttack: return GameMode::TimedMode;
    case QZ_GamePlayHandler::Mode::FreeMode: return GameMode::EndlessFreeMode;
    default: return GameMode::UntilCrashMode;
  }
}

void Report(float points, DailyTask::Type type, GameMode mode) {
  DailyTasksProgressTracker::Instance()->AddProgress(points, type, mode, TaskMap());
}

}  // namespace

void GameSceneManager::OnStep() {
  const Drive drive = CurrentDrive();
  // Time before the start of an offline run, such as its camera intro, does not count as time in
  // the game.
  if (drive == Drive::OfflineHighway && !gameStarted) return;
  timeSpentInGameInSeconds += Clock::kStep;
  const bool endless = drive == Drive::OnlineTraffic || drive == Drive::OpenWorld;
  // The report sets the time back to 0, so the next one follows 30 seconds later. An online race
  // is not reported here and keeps adding up its time until ReportRunProgressToDailyTasks.
  if (endless && timeSpentInGameInSeconds >= kOnlineReportSeconds) UpdateDailyTasksTimeProgress();
}

void GameSceneManager::ReportRunProgressToDailyTasks() {
  if (gameStarted && IsRegularOfflineGame()) UpdateDailyTasksProgress();
  UpdateDailyTasksTimeProgress();
}

void GameSceneManager::UpdateDailyTasksProgress() {
  // The run's figures are totals, so a second report would count them twice. The player is checked
  // first: a call without one does not use up the single report.
  if (!playerHandler || std::exchange(runStatsReported, true)) return;
  // All but a time attack is filed under UntilCrashMode here, free mode included, although the
  // time report files free mode as EndlessFreeMode.
  const GameMode mode = TaskGameMode() == GameMode::TimedMode ? GameMode::TimedMode : GameMode::UntilCrashMode;
  Report(float(playerHandler->nearMisses), NearMisses, mode);
  Report(playerHandler->score, GainScore, mode);
  Report(playerHandler->distance, DrivingDistance, mode);
}

// Takes the time and clears it in one go, so it may be called at any moment: a second call
// straight after the first adds 0.
void GameSceneManager::UpdateDailyTasksTimeProgress() {
  Report(float(std::exchange(timeSpentInGameInSeconds, 0)), SpendTimeInGame, TaskGameMode());
}

}  // namespace qv
