/*
 * Pays out a finished run, offers to multiply the gold and leads on to the next scene.
 * UpdateValues shows the figures, pays the gold, stores the map's best score and reports to the
 * game services. The offer is then taken by watching an advert or skipped, and either way the
 * action buttons appear. The flags didPay, didMultiplyCash and isLevelCompleted keep their steps
 * from happening twice, and cashCount carries the total from the payment to the multiplication.
 */
#include "gameplay/hud/game_results_controller.h"

#include <fmt/format.h>

#include "app/audio_manager.h"
#include "app/economy/currency.h"
#include "app/scene_loader.h"
#include "app/utilities.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/run/game_scene_manager.h"
#include "gameplay/run/player_handler.h"
#include "packages/tween/tween.h"
#include "services/ads/ad_manager.h"
#include "services/game_services.h"

namespace qv {

namespace {

constexpr int kAdMultiplier = 3;
constexpr int kFirstInternLevel = 4;  // of the first chapter

// Each map has its own best, so scene 3 uses BEST_SCORE_3. Changing this format would lose touch
// with the scores players have stored.
std::string BestScoreKey(int buildIndex) { return fmt::format("BEST_SCORE_{}", buildIndex); }

std::string GoldText(int gold) { return UTILITIES::GetBeautifiedPrice(gold, " "); }

void ReportRacerAchievement(const char* name) {
  NativeGameServices().ReportAchievement(
      name, 100, GameServicesGate::LogOutcome(fmt::format("GameServices | {} Achievement Unlocked!. Success: ", name)));
}

void SaveScoreToLeaderBoards(int score) {
  // A player who is not signed in is only asked to sign in; this call does not go on to submit the
  // score.
  if (!NativeGameServices().IsSignedIn()) return GameServicesGate::SignInIfRequired();
  const QZ_GamePlayHandler& run = *QZ_GamePlayHandler::Instance();
  if (!run.IsRanked()) return;
  const bool timed = run.mode == QZ_GamePlayHandler::Mode::TimeAttack;
  const std::string heading = fmt::format(
      "GameServices | {} score of {} points reported. Success: ", timed ? "Time Attack" : "Until Crash", score);
  NativeGameServices().SubmitScore(timed ? Leaderboard::kTimeAttack : Leaderboard::kUntilCrash, score,
                                   GameServicesGate::LogOutcome(heading));
}

}  // namespace

int GameResultsController::GoldFor(const QZ_PlayerHandler& run) {
  // With totals of 10 at high speed and 5 in the opposite direction, a distance of 2 and 4 near
  // misses, the base is 80 + 40 + 300 + 60 = 480 and the gold 1200. Fractions are dropped both
  // here and after the factor, so a base of 481 gives 1202.
  const int base = TruncateToInt(8 * run.highSpeedTotal + 8 * run.opposideDirectionTotal + 150 * run.distance +
                                 15 * float(run.nearMisses));
  return TruncateToInt(base * 2.5);
}

// Never below 0, so a first score has to be above 0 to be stored as a best.
int GameResultsController::BestScore(int buildIndex) { return std::max(Prefs::GetInt(BestScoreKey(buildIndex)), 0); }

const GamePlayLevelManager& GameResultsController::Level() const { return *gameSceneManager->gamePlayLevelManager; }

void GameResultsController::UpdateValues() {
  // The exchange sets the flag and returns its old value, so a second call leaves before it can
  // pay again.
  if (std::exchange(didPay, true)) return;
  cashMultiplierRect->Owner().SetActive(true);
  resultsContainer->SetActive(true);
  // Hidden until the multiplier offer is taken or skipped, each of which calls ShowActionButtons.
  actionButtons->SetActive(false);

  const QZ_PlayerHandler& run = *QZ_GamePlayHandler::Instance()->playerHandler;
  ShowFigures(run);
  Pay(GoldFor(run), ShowLevelRewards());
  AudioManager::Play(SoundType::ResultShown);

  const int score = TruncateToInt(run.score);
  const int map = Scenes::Active().BuildIndex();
  // Compared before writing, so a lower or equal score leaves the stored best alone.
  if (score > BestScore(map)) Prefs::SetInt(BestScoreKey(map), score);
  if (Level().isLevelModeEnabled) ReportCareerAchievements();
  SaveScoreToLeaderBoards(score);
}

void GameResultsController::ShowFigures(const QZ_PlayerHandler& run) {
  nearMissText->text = std::to_string(run.nearMisses);
  highSpeedText->text = FormatFixed(run.highSpeedTotal, 2);
  distanceText->text = FormatFixed(run.distance, 2);
  oppositeWayText->text = FormatFixed(run.opposideDirectionTotal, 2);
  scoreText->text = FormatFixed(run.score, 0);
}

// Returns the gold among them.
int GameResultsController::ShowLevelRewards() {
  const bool granted = Level().WasLevelRewardGrantedThisRun();
  levelRewardsView->SetActive(granted);
  if (!granted) return 0;
  const auto& level = Level().levelRequirements;
  levelRewardGoldCoinsText->text = GoldText(level.goldCoinsReward);
  levelRewardExperiencePointsText->text = std::to_string(level.experiencePointsReward);
  return level.goldCoinsReward;
}

void GameResultsController::Pay(int runGold, int coinRewardsForLevel) {
  // For a run worth 1200 and a level worth 500, cashCount is 1700 and the offer shows 5100, but
  // only the 1200 is earned below.
  cashCount = runGold + coinRewardsForLevel;
  cashText->text = GoldText(runGold);
  finalCashText->text = GoldText(cashCount);
  multipliedCashText->text = GoldText(kAdMultiplier * cashCount);
  CurrencyManager::GoldCurrency().Earn(runGold);  // the level's gold came as it was completed
}

void GameResultsController::ReportCareerAchievements() const {
  if (!NativeGameServices().IsSignedIn()) return;
  // These must still name the level just played, so this has to happen before SetupLevelMode
  // prepares the next one.
  const int chapter = GamePlayLevelManager::chapter();
  const int level = GamePlayLevelManager::level();
  if (Level().IsCompleted() && LevelsManager::Instance()->EndsChapter(chapter, level)) {
    GamePlayLevelManager::UnlockAchievement(chapter);
  }
  ReportRacerAchievement(Achievement::kRookieRacer);
  // In chapter 0, level 3 does not qualify and level 4 does; in later chapters any level will do.
  if (chapter > 0 || level >= kFirstInternLevel) ReportRacerAchievement(Achievement::kInternRacer);
}

// ---- Offers

void GameResultsController::WatchAdAndResumeGame() {
  AdManager::ShowRewardedThen(*this, [this] { gameSceneManager->ContinueGame(); });
}

void GameResultsController::WatchAdAndMultiplyCash() {
  // Spares the player a second advert once the gold has been multiplied.
  if (!didMultiplyCash) AdManager::ShowRewardedThen(*this, [this] { MultiplyCash(); });
}

void GameResultsController::MultiplyCash() {
  // Tested again here because this is where the gold is paid, and a reward may arrive after
  // another has already been granted.
  if (std::exchange(didMultiplyCash, true)) return;
  // The single amount has been paid already, so only the difference is added: for 1700 that is
  // 3400, which makes 5100 in all.
  CurrencyManager::GoldCurrency().Earn((kAdMultiplier - 1) * cashCount);
  finalCashText->text = GoldText(kAdMultiplier * cashCount);
  cashMultiplierRect->Owner().SetActive(false);
  resultsContainer->SetActive(true);
  ShowActionButtons();
  AudioManager::Play(SoundType::CashConfirmed);
  onCashMultiplied.Raise();
}

void GameResultsController::SkipCashMultiplier() {
  skipCashMultiplierButton->SetActive(false);
  ShowActionButtons();
  // A tween still running on the offer would fight the slide for its position, so it is stopped
  // before the start point is set.
  Tweens::StopAll(*cashMultiplierRect);
  cashMultiplierRect->anchoredPosition = {-60, 0};
  // Runs in real time, so the offer slides away even while game time stands still. At the end the
  // results stay up only if the gold was multiplied.
  Tweens::AnchoredPosition(*cashMultiplierRect, {-800, 0}, 0.5f)
      .With(Ease::OutCubic)
      .InRealTime()
      .OnComplete(*this, [this] { resultsContainer->SetActive(didMultiplyCash); });
}

// ---- Leaving

void GameResultsController::ShowActionButtons() {
  actionButtons->SetActive(true);
  // The last-level test is meant for the level just played, so it no longer counts once
  // isLevelCompleted says that the next level has been set up.
  const bool careerIsOver = Level().IsCompleted() && !isLevelCompleted && GamePlayLevelManager::IsLastLevel();
  mainActionButton->SetActive(!careerIsOver);
}

void GameResultsController::SetupLevelMode() {
  GamePlayLevelManager::enableLevelMode() = Level().isLevelModeEnabled;
  // The exchange runs only for a completed level. An unfinished one leaves the flag false and is
  // played again, while a completed one moves on a single time, however often this is called.
  if (Level().IsCompleted() && !std::exchange(isLevelCompleted, true)) GamePlayLevelManager::SetupForNextLevel();
}

void GameResultsController::PlayAgain() {
  GameSceneManager::ChangeCameraMode();
  SetupLevelMode();
  // Outside a completed level the same map is loaded again.
  if (!isLevelCompleted) return SceneLoader::LoadScene(Scenes::Active().BuildIndex());

  const LevelsManager& career = *LevelsManager::Instance();
  // Read after SetupLevelMode, so that they name the level to be played next.
  const int chapter = GamePlayLevelManager::chapter();
  const int level = GamePlayLevelManager::level();
  // Stored before the load, because a road picks its texture by traffic mode as its scene starts.
  career.Level(chapter, level).StoreTrafficMode();
  SceneLoader::LoadScene(career.GetMapIndex(chapter, level));
}

void GameResultsController::GoToHomeScene() {
  GameSceneManager::ChangeCameraMode();
  SceneLoader::LoadScene(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX);
}

}  // namespace qv
