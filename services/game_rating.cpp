/*
 * Keeps the total of minutes played in the prefs and decides when to ask for a rating. CheckRating
 * runs on enabling and at each change of the active scene, and raises a flag when a prompt is due.
 * The next OnStep takes the flag down and starts Prompt, which opens the screen and then records
 * the showing.
 */
#include "services/game_rating.h"

#include "app/common_variables.h"
#include "app/persistent.h"
#include "app/ui/ui_manager.h"
#include "engine/store/prefs.h"
#include "packages/device/sharing.h"

namespace qv {
namespace {

constexpr std::string_view kMinutesPlayed = "TOTAL_TIME_IN_GAME_IN_MINUTES";
constexpr std::string_view kShownOnce = "WAS_RATING_SHOWNNN";
constexpr std::string_view kShownTwice = "WAS_RATING_SHOWNNN_2";
constexpr std::string_view kShownThrice = "WAS_RATING_SHOWNNN_3";
constexpr std::string_view kChoseToRate = "DID_PLAYER_RATE_THE_GAME";

bool wasRatingShown() { return Prefs::GetBool(kShownOnce); }

bool wasRatingShownSecondTime() { return Prefs::GetBool(kShownTwice); }

bool wasRatingShownThirdTime() { return Prefs::GetBool(kShownThrice); }

bool didPlayerChooseToRate() { return Prefs::GetBool(kChoseToRate); }

// With nothing shown yet, the first prompt is due from 6 minutes, the second from 15 and the third
// from 30. A player who first comes home at 40 minutes still gets them one by one, as each showing
// marks its own key.
bool IsPromptDue(int minutes) {
  const bool isPlayedTimeEnough = minutes > 5;
  const bool isPlayedTimeEnoughForSecondRating = minutes > 14;
  const bool isPlayedTimeEnoughForThirdRating = minutes >= 30;
  return (isPlayedTimeEnough && !wasRatingShown()) ||
         (isPlayedTimeEnoughForSecondRating && !wasRatingShownSecondTime() && !didPlayerChooseToRate()) ||
         (isPlayedTimeEnoughForThirdRating && !wasRatingShownThirdTime());
}

// A player who chose to rate is spared the second prompt, so whichever comes next is the last.
void CountShowing() {
  // The keys are tested from the last to the first, before the earlier ones are set. In the
  // opposite order a single showing would mark all three.
  if (wasRatingShownSecondTime() || (wasRatingShown() && didPlayerChooseToRate())) Prefs::SetBool(kShownThrice, true);
  if (wasRatingShown()) Prefs::SetBool(kShownTwice, true);
  Prefs::SetBool(kShownOnce, true);
}

}  // namespace

void GameRatingManager::OnCreate() { Persistent::Claim(*this); }

void GameRatingManager::OnEnable() {
  WhileEnabled(Scenes::OnActiveChanged(), [this](Scene& scene) {
    // Saved first, because CheckRating reads the minutes back from the prefs and would otherwise
    // lose those counted since the last save.
    Prefs::SetInt(kMinutesPlayed, playedTimeInMinutes);
    CheckRating(scene.BuildIndex());
  });
  CheckRating(Scenes::Active().BuildIndex());
}

void GameRatingManager::OnStep() {
  playedTimeInSeconds += Clock::kStep;
  if (playedTimeInSeconds >= 60) {
    playedTimeInSeconds = 0;
    // Stops at the largest int, since signed overflow is undefined.
    if (playedTimeInMinutes < INT32_MAX) ++playedTimeInMinutes;
  }
  // Taking the flag down in the same step makes one check start one routine, not one in every
  // step.
  if (std::exchange(tryToRequestForRating, false)) StartRoutine(Prompt());
}

void GameRatingManager::OnDisable() { Prefs::SetInt(kMinutesPlayed, playedTimeInMinutes); }

void GameRatingManager::CheckRating(int currentSceneIndex) {
  playedTimeInMinutes = Prefs::GetInt(kMinutesPlayed);
  const bool isActiveSceneGarage = currentSceneIndex == COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX;
  tryToRequestForRating = !isRatingRequestShownInThisSession && isActiveSceneGarage && IsPromptDue(playedTimeInMinutes);
}

Routine GameRatingManager::Prompt() {
  co_await EndOfFrame();
  co_await Seconds(1);
  // Looked up after the wait, when the scene may have changed. If a screen is missing, nothing is
  // recorded, and a later check can ask again.
  UIManager* screens = UIManager::Instance();
  if (!screens || !GameRatingScreen::instance) co_return;

  UIScreen& prompt = *GameRatingScreen::instance->ratingUIScreen;
  screens->OpenScreen(&prompt);
  // It interrupts any screen, even one that cannot be gone back to, and both of its buttons go back.
  if (!prompt.previousScreen) prompt.previousScreen = screens->mainScreen;
  isRatingRequestShownInThisSession = true;
  CountShowing();
}

void GameRatingScreen::RateGameButtonClicked() {
  OpenLink(COMMON_VARIABLES::LINKS::StorePage());
  // Records the choice to open the store page; whether a rating was left there is not known.
  Prefs::SetBool(kChoseToRate, true);
  UIManager::Instance()->OnBackButtonPressed();
}

void GameRatingScreen::RateLaterButtonClicked() { UIManager::Instance()->OnBackButtonPressed(); }

}  // namespace qv
