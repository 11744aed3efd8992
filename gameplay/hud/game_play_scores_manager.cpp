/*
 * Runs the score display of a drive: time, score, distance, two streak bars and the near-miss
 * pop-ups. OnStart hides the views, and the first step that finds the run and its player ready
 * reveals them through Initialize. From then on each step rewrites the figures from the player
 * handler, while near misses arrive by event. Free mode goes without the score view, the streak
 * bars and the pop-ups.
 */
#include "gameplay/hud/game_play_scores_manager.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/hud/near_miss_text.h"
#include "gameplay/run/drive.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/player_handler.h"

namespace qv {

namespace {

using Mode = QZ_GamePlayHandler::Mode;
using Side = QZ_DynamicScoreDisplayer::Side;

// The easing comes ever closer to 0 without quite landing on it, so a closing bar is hidden once
// it is this low.
constexpr float kLowestShownBar = 0.05f;

bool IsMode(Mode mode) { return QZ_GamePlayHandler::Instance()->mode == mode; }

// The goals of the career level in play, if there is one.
const LevelsManager::LevelRequirements* CareerGoals() {
  const GamePlayLevelManager* level = GamePlayLevelManager::Instance();
  // Null also when a level manager exists but level mode is off, so callers must test the pointer
  // before they read a goal.
  return level && level->isLevelModeEnabled ? &level->levelRequirements : nullptr;
}

}  // namespace

void GamePlayScoresManager::OnEnable() {
  WhileEnabled(QZ_PlayerHandler::OnNearMiss,
               [this](QZ_PlayerHandler& player, int score, Side side) { OnNearMiss(player, score, side); });
}

void GamePlayScoresManager::OnStart() {
  // Kept before the first warning can recolour the label, since ShowFigures needs it to undo the
  // warning.
  timeLeftColor = timeLeftText->color;
  for (Object* view : {timeLeftGO, scoreViewGO, distanceViewGO, scoreWrongWayRect, scoreHighSpeedRect}) {
    view->SetActive(false);
  }
  for (NearMissText* popUp : {nearMissLeft, nearMissRight}) popUp->Owner().SetActive(false);
  if (CurrentDrive() != Drive::OfflineHighway) Owner().SetActive(false);
}

void GamePlayScoresManager::OnStep() {
  const QZ_GamePlayHandler* run = QZ_GamePlayHandler::Instance();
  // The run and its player may become ready later than this component, and until then a step does
  // nothing.
  if (!run || !run->isInitialized || !run->playerHandler) return;
  if (!isInitialized) Initialize();
  timeLeftGO->SetActive(IsMode(Mode::TimeAttack));
  ShowFigures(*run->playerHandler);
  if (!IsMode(Mode::FreeMode)) CheckScores(*run->playerHandler);
}

void GamePlayScoresManager::Initialize() {
  isInitialized = true;
  distanceViewGO->SetActive(true);
  scoreViewGO->SetActive(!IsMode(Mode::FreeMode));
}

void GamePlayScoresManager::ShowFigures(const QZ_PlayerHandler& player) {
  // The text drops the fraction, but the colour goes by the exact time. With the limit at 10, 10.4
  // reads 10s in the usual colour and 9.9 reads 9s in the warning colour.
  timeLeftText->text = std::to_string(TruncateToInt(player.timeLeft)) + 's';
  timeLeftText->color = player.timeLeft < timeLeftWarningSeconds ? timeLeftWarningColor : timeLeftColor;
  scoreText->text = FormatFixed(player.score, 0);
  distanceText->text = FormatFixed(player.distance, 2) + " KM";
  wrongWayText->text = FormatFixed(player.opposideDirectionCurrent, 2);
  highSpeedText->text = FormatFixed(player.highSpeedCurrent, 2);
}

// A streak that a career goal counts is shown by that goal's row alone.
void GamePlayScoresManager::CheckScores(const QZ_PlayerHandler& player) {
  const LevelsManager::LevelRequirements* goals = CareerGoals();
  // A running streak opens its bar unless the career level has a goal above 0 for it. Outside a
  // career level goals is null, and the streak alone decides.
  EaseBar(*scoreHighSpeedRect, highSpeedScale, player.highSpeedCurrent > 0 && !(goals && goals->highSpeed > 0));
  EaseBar(*scoreWrongWayRect, wrongWayScale, player.opposideDirectionCurrent > 0 && !(goals && goals->oppositeWay > 0));
}

void GamePlayScoresManager::EaseBar(Object& bar, float& height, bool showing) const {
  // Each step covers a fixed share of what is left, so a bar moves fast at first and then slows.
  // The height is held by the caller and carries over from step to step.
  height = Lerp(height, float(showing), Clock::kStep * scoreAnimTime);
  bar.SetLocalScale({1, height, 1});
  bar.SetActive(height > kLowestShownBar);
}

void GamePlayScoresManager::OnNearMiss(const QZ_PlayerHandler& player, int score, Side side) {
  // There are pop-ups for the left and right sides only, so a centre miss shows none.
  if (IsMode(Mode::FreeMode) || side == Side::Center) return;
  NearMissText& popUp = side == Side::Left ? *nearMissLeft : *nearMissRight;
  popUp.ShowScore(score, player.combo, SeenOver(player.passedCar));
}

// In window pixels, unless it is out of sight behind the camera.
std::optional<Vec2> GamePlayScoresManager::SeenOver(const Object* car) {
  const Camera* camera = Camera::Main();
  if (!car || !camera) return std::nullopt;
  const Vec3 seen = camera->WorldToScreen(car->Position() + kUp * kAboveCar);
  // A point behind the camera still projects to a believable x and y, so the depth must be tested
  // before it is dropped.
  if (seen.z <= 0) return std::nullopt;
  return Vec2(seen);
}

}  // namespace qv
