/*
 * Shows the order of a finished race, pays the local player and offers more cash for watching an
 * ad. Ranks come from the race manager's FinishTimeOf, and the table is rebuilt whenever the
 * room's properties change while the screen is open. Titles, reward, statistics and daily tasks
 * are settled once, by the first ShowResults, from the place that UpdatePlayersList has just
 * found. A rival's time that arrives later can still change the table, but not the payment.
 */
#include "online/race/racing_results_screen.h"

#include "app/audio_manager.h"
#include "app/economy/currency.h"
#include "app/scene_loader.h"
#include "engine/core/strings.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/lobby/multiplayer_racing_lobby_screen.h"
#include "online/online_helper_tools.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/race/multiplayer_racing_mode_traffic_manager.h"
#include "packages/rooms/room_client.h"
#include "progression/tasks/daily_tasks_progress_tracker.h"
#include "services/ads/ad_manager.h"

namespace qv::VELMORAX::OnlineRacingMode {
namespace {

constexpr int kAdMultiplier = 3;

const MultiplayerRacingModeGameManager& Race() { return *MultiplayerRacingModeGameManager::Instance(); }

}  // namespace

void RacingPlayerResultView::SetData(int position, std::string name, std::string time, bool isDNF) {
  positionNumberText->text = isDNF ? "-" : std::to_string(position);
  nameText->text = std::move(name);
  timeText->text = isDNF ? "-" : std::move(time);
  canvasGroup->alpha = isDNF ? 0.5f : 1;
  Owner().SetActive(true);
}

void RacingResultsScreen::OnEnable() {
  if (!MultiplayerRacingModeGameManager::Instance()) return;
  WhileEnabled(Rooms().onRoomPropertiesChanged, [this](const Properties&) { UpdatePlayersList(); });
  // A player without a reported finish gets no reward or statistics from opening the screen.
  if (Race().HasFinished(Rooms().LocalPlayer().actorNumber)) ShowResults();
}

// A player whose finish is not ranked, for they were not on the grid at the start, wins nothing.
void RacingResultsScreen::ShowResults() {
  UpdatePlayersList();
  // The list above is refreshed on every opening, but what follows pays and counts the race, so it
  // must not run twice.
  if (std::exchange(hasShownResults, true)) return;

  // Places count from 0 here. A player without a rank has no value, which does not equal 0, and so
  // gets the defeat title.
  const bool won = localplayerPosition == 0;
  MultiplayerRacingLobbyScreen::AddRaceState(won);
  titleVictory->SetActive(won);
  titleDefeat->SetActive(!won);
  AudioManager::Play(SoundType::ResultShown);

  if (localplayerPosition) {
    // Places beyond the table earn its last value: with 3 values, places 2 and 5 both take the
    // third. The table must not be empty.
    earnedCashCount = rewardValues[std::min<size_t>(*localplayerPosition, rewardValues.size() - 1)];
  }
  // The plain reward is paid at once and does not depend on the ad.
  CurrencyManager::GoldCurrency().Earn(earnedCashCount);
  cashCount->text = FormatGrouped(earnedCashCount);
  tripleCashCount->text = FormatGrouped(kAdMultiplier * earnedCashCount);
  ShowTripleOffer(earnedCashCount > 0);

  if (auto* traffic = Scenes::Find<MultiplayerRacingModeTrafficManager>()) traffic->DisableTraffic();
  ReportToDailyTasks(won);
}

void RacingResultsScreen::ReportToDailyTasks(bool won) const {
  const auto report = [](DailyTask::Type type) {
    DailyTasksProgressTracker::Instance()->AddProgress(1, type, DailyTask::GameMode::OnlineRacing, DailyTask::Map::Any);
  };
  report(DailyTask::Type::PlayOnlineRaces);
  if (won) report(DailyTask::Type::WinOnlineRaces);
  GameSceneManager::Instance()->UpdateDailyTasksTimeProgress();
}

bool RacingResultsScreen::IsListed(int actorNum) const {
  return std::ranges::count(finishedPlayers, actorNum, &FinishedPlayer::actorNum) > 0;
}

// A time is taken once.
void RacingResultsScreen::AddFinishedPlayer(const RoomPlayer& player, int milliseconds) {
  if (IsListed(player.actorNumber)) return;
  finishedPlayers.push_back({OnlineHelperTools::NickNameOf(player), player.actorNumber, milliseconds});
}

// Equal times keep the order of joining, which every device agrees on.
void RacingResultsScreen::UpdateFinishedPlayers() {
  for (const PlayerHandle& player : Race().allPlayers) {
    // Someone who finished without a valid time gets nothing here, and so ends up among the
    // unranked rows.
    if (const auto time = Race().FinishTimeOf(player->actorNumber)) AddFinishedPlayer(*player, *time);
  }
  // Players are appended as their times are found, so the list is sorted again each time. With
  // equal times of 65000 ms, actor 2 comes before actor 4.
  std::ranges::sort(finishedPlayers, {},
                    [](const FinishedPlayer& player) { return std::pair(player.milliseconds, player.actorNum); });
}

void RacingResultsScreen::UpdatePlayersList() {
  UpdateFinishedPlayers();
  localplayerPosition.reset();
  int place = 0;
  const auto fillNextRow = [&](std::string name, std::string time, bool isDNF) {
    // The count goes on past the last row, so places stay right even for players who find no row.
    if (++place > std::ssize(playersResultViews)) return;
    playersResultViews[place - 1]->SetData(place, std::move(name), std::move(time), isDNF);
  };
  for (const FinishedPlayer& player : finishedPlayers) {
    // Read before fillNextRow raises the count, so the winner's place is 0 while the row shows 1.
    if (player.actorNum == Rooms().LocalPlayer().actorNumber) localplayerPosition = place;
    // Milliseconds are shown as seconds with three decimals: 65432 becomes 65.432.
    fillNextRow(player.name, FormatFixed(player.milliseconds / 1000.0, 3), false);
  }
  for (const PlayerHandle& player : Race().allPlayers) {
    if (!IsListed(player->actorNumber)) fillNextRow(OnlineHelperTools::NickNameOf(*player), {}, true);
  }
  // Goes on from the last filled row: with 3 players and 8 rows, the last 5 are disabled. With
  // more players than rows it does nothing.
  for (; place < std::ssize(playersResultViews); ++place) playersResultViews[place]->Disable();
}

void RacingResultsScreen::OnWatchButtonClicked() {
  // The offer goes if the cash has already been multiplied or the ad call returns false. Otherwise
  // it stays until OnAdWatched, so an ad that is broken off does not lose it.
  if (hasMultipliedCash || !AdManager::ShowRewardedThen(*this, [this] { OnAdWatched(); })) ShowTripleOffer(false);
}

void RacingResultsScreen::OnAdWatched() {
  if (std::exchange(hasMultipliedCash, true)) return;
  // The first share is already paid, so only the difference is added: 500 earned brings 1000 more,
  // and the text shows 1500.
  CurrencyManager::GoldCurrency().Earn((kAdMultiplier - 1) * earnedCashCount);
  cashCount->text = FormatGrouped(kAdMultiplier * earnedCashCount);
  ShowTripleOffer(false);
}

void RacingResultsScreen::ShowTripleOffer(bool shown) {
  tripleCashView->SetActive(shown);
  tripleCashButton->SetActive(shown);
}

void RacingResultsScreen::OnContinueButtonClicked() {
  const auto goHome = [] { SceneLoader::LoadScene(COMMON_VARIABLES::SCENES::HOME_SCENE_INDEX); };
  // A player who has watched the rewarded ad goes home without another one.
  hasMultipliedCash ? goHome() : AdManager::ShowInterstitialAd(goHome);
}

}  // namespace qv::VELMORAX::OnlineRacingMode
