/*
 * Measures a highway run against a career level's goals and decides its outcome. On creation it
 * uses up the request left before the scene load, and either sets up the level or switches itself
 * off. While the run goes on, OnUpdate adds up the time, turns the player's figures into one
 * progress value, shows it, and then reports failure or completion through gameSceneManager. The
 * chosen chapter and level are shared static state, so the next-level helpers act on whatever is
 * chosen when they are called.
 */
#include "gameplay/career/game_play_level_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "app/economy/currency.h"
#include "app/home/garage_screen_manager.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/ui/slider.h"
#include "gameplay/career/level_requirements_status.h"
#include "gameplay/run/drive.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "gameplay/run/player_handler.h"
#include "progression/levels/experience.h"
#include "services/analytics.h"
#include "services/game_services.h"

namespace qv {

namespace {

using Figures = LevelsManager::LevelRequirements;
using LastGameMode = GarageScreenManager::LastGameMode;

// Chapter and level count from 0; the analytics calls add 1 to the level.
struct ChosenLevel {
  bool requested = false;
  int chapter = 0;
  int level = 0;
};

// Puts goals of different kinds on one scale.
float Weight(const Figures& figures) {
  // Goals of 5000 score and 3 distance weigh 8000; 5000 and 1.5 reached weigh 6500, which Measure
  // turns into 0.8125.
  return 5 * figures.oppositeWay + float(figures.score) + 1000 * figures.distance + 10 * figures.highSpeed +
         10 * figures.nearMiss;
}

// More of one thing does not make up for less of another.
Figures CappedFigures(const QZ_PlayerHandler& player, const Figures& goals) {
  // A goal of 0 caps its figure at 0, so what the level does not ask for adds nothing to progress.
  return {.score = std::min(TruncateToInt(player.score), goals.score),
          .distance = std::min(player.distance, goals.distance),
          .highSpeed = std::min(player.highSpeedTotal, goals.highSpeed),
          .nearMiss = std::min(float(player.nearMisses), goals.nearMiss),
          .oppositeWay = std::min(player.opposideDirectionTotal, goals.oppositeWay)};
}

// What is reached is rounded down, so that a row reads as its goal only once the goal is met.
void ShowGoal(LevelRequirementsStatus& row, float reached, float goal, int decimals = 0) {
  row.Owner().SetActive(goal > 0);
  if (goal <= 0) return;
  // With 2 decimals, 2.999 of 3 becomes floor(299.9) / 100 and shows as 2.99, where plain rounding
  // would show 3.00.
  const double scale = std::pow(10, decimals);
  const double shown = reached >= goal ? goal : std::floor(reached * scale) / scale;
  row.SetScoreText(FormatFixed(shown, decimals) + '/' + FormatFixed(goal, decimals));
  if (reached >= goal) row.SetFinished();
}

}  // namespace

bool& GamePlayLevelManager::enableLevelMode() { return Service<ChosenLevel>().requested; }

int& GamePlayLevelManager::chapter() { return Service<ChosenLevel>().chapter; }

int& GamePlayLevelManager::level() { return Service<ChosenLevel>().level; }

void GamePlayLevelManager::SetupForNextLevel() {
  // Moves the shared choice on, so UnlockNextLevel and IsLastLevel must be called before it if
  // they are to speak of the level just played.
  if (LevelsManager::Instance()->EndsChapter(chapter(), level())) {
    ++chapter();
    level() = 0;
  } else {
    ++level();
  }
}

void GamePlayLevelManager::UnlockNextLevel() {
  LevelsManager::SetLevelUnlocked(chapter(), level() + 1, true);
  if (LevelsManager::Instance()->EndsChapter(chapter(), level()))
    LevelsManager::SetLevelUnlocked(chapter() + 1, 0, true);
}

bool GamePlayLevelManager::IsLastLevel() {
  const LevelsManager& career = *LevelsManager::Instance();
  return chapter() + 1 == std::ssize(career.chapters) && career.EndsChapter(chapter(), level());
}

void GamePlayLevelManager::UnlockAchievement(int chapter) {
  // The cast turns a negative chapter into a huge number, so one comparison rejects both ends.
  if (!NativeGameServices().IsSignedIn() || size_t(chapter) >= Achievement::kChapters.size()) return;
  const char* name = Achievement::kChapters[chapter];
  NativeGameServices().ReportAchievement(
      name, 100, GameServicesGate::LogOutcome(fmt::format("GameServices | {} Achievement Unlocked! Success: ", name)));
}

void GamePlayLevelManager::OnCreate() {
  instance = this;
  // Exchange clears the request as it reads it, so a later scene load does not run the level
  // unless asked again.
  std::exchange(enableLevelMode(), false) ? BeginLevel() : StandAside();
}

void GamePlayLevelManager::BeginLevel() {
  GarageScreenManager::lastGameMode() = LastGameMode::CareerLevels;
  levelRequirements = LevelsManager::Instance()->Level(chapter(), level());
  checkProgress = isLevelModeEnabled = true;
  isLevelInteriorModeOnly = levelRequirements.interiorCameraOnly;
  if (levelRequirements.IsTwoWay())
    QZ_GamePlayHandler::Instance()->trafficMode = QZ_GamePlayHandler::TrafficMode::TwoWay;

  levelProgressView->SetActive(true);
  timerReq->Owner().SetActive(levelRequirements.totalTime > 0);
  // OnUpdate does nothing until the run starts, so the goals are shown here with nothing reached;
  // levelRequirements must be set by now.
  ShowProgress({});
  AnalyticsManager::LogEvent_LevelStart(level() + 1);
}

void GamePlayLevelManager::StandAside() {
  const Drive drive = CurrentDrive();
  // An open world says for itself whether it is online.
  if (drive != Drive::OpenWorld) {
    GarageScreenManager::lastGameMode() = drive == Drive::OnlineRace      ? LastGameMode::OnlineRacing
                                          : drive == Drive::OnlineTraffic ? LastGameMode::OnlineTrafficMode
                                                                          : LastGameMode::FreeDrive;
  }
  levelProgressView->SetActive(false);
  Owner().SetActive(false);
}

void GamePlayLevelManager::OnUpdate() {
  const QZ_GamePlayHandler* run = QZ_GamePlayHandler::Instance();
  if (!checkProgress || !run->gameStarted) return;
  QZ_PlayerHandler& player = *run->playerHandler;

  // The first outcome stands, and the clock waits for a driver who has crashed and may yet continue.
  if (player.gameOver) return;
  totalTimePassed += Clock::Delta();
  Measure(player);

  // Time is checked before progress: if both come due in the same frame, the level fails. A
  // totalTime of 0 means no limit.
  if (levelRequirements.totalTime > 0 && totalTimePassed >= float(levelRequirements.totalTime)) {
    // Set before the outcome is reported, so the next OnUpdate returns early and does not report
    // another.
    player.gameOver = true;
    gameSceneManager->LevelFailed();
  } else if (progressValue >= 1) {
    player.gameOver = true;
    Complete();
  }
}

void GamePlayLevelManager::Measure(const QZ_PlayerHandler& player) {
  const Figures reached = CappedFigures(player, levelRequirements);
  // Both weights use the same factors, so the ratio reaches 1 when the capped figures equal the
  // goals.
  progressValue = InverseLerp(0, Weight(levelRequirements), Weight(reached));
  ShowProgress(reached);
}

void GamePlayLevelManager::ShowProgress(const Figures& reached) {
  // Rounded down, so a progress of 0.996 shows as 99, not 100. Below, a single digit is padded, 7
  // as 07, but zero stays one digit.
  const int finalProgress = FloorToInt(100 * progressValue);
  progressSlider->SetValue(progressValue);
  percentText->text = finalProgress == 0 ? "0" : fmt::format("{:02}", finalProgress);

  const Figures& goals = levelRequirements;
  ShowGoal(*scoreReq, float(reached.score), float(goals.score));
  ShowGoal(*distanceReq, reached.distance, goals.distance, 2);
  ShowGoal(*highSpeedReq, reached.highSpeed, goals.highSpeed);
  ShowGoal(*wrongWayReq, reached.oppositeWay, goals.oppositeWay);
  ShowGoal(*nearMissReq, reached.nearMiss, goals.nearMiss);
  ShowTimeLeft();
}

void GamePlayLevelManager::ShowTimeLeft() {
  // With 125.4 s left this truncates to 125 and shows as 02:05; the lower bound of 0 keeps an
  // overrun from showing as negative.
  const int seconds = std::max(TruncateToInt(float(levelRequirements.totalTime) - totalTimePassed), 0);
  timerReq->SetScoreText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void GamePlayLevelManager::Complete() {
  hasCalledLevelCompletion = true;
  // Decided before anything is paid and kept for the results to ask. Replaying a completed level
  // pays nothing here, but still unlocks the next and reports completion.
  rewardGranted = !LevelsManager::IsLevelCompleted(chapter(), level());
  // The level's gold is paid with its experience, as it is marked done: a player who leaves during the banner, before
  // the results, keeps it. The results show it and multiply it, but do not pay it again.
  if (rewardGranted) {
    PlayerExperienceLevelManager::AddExperiencePoints(levelRequirements.experiencePointsReward);
    CurrencyManager::GoldCurrency().Earn(levelRequirements.goldCoinsReward);
  }
  UnlockNextLevel();
  gameSceneManager->LevelCompleted();
  AnalyticsManager::LogEvent_LevelEnd(level() + 1);
}

}  // namespace qv
