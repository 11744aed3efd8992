/*
 * Builds what a race in a room shows at its two ends: the countdown before the start and the
 * results after the finish. Both functions make the widgets in advance and leave them in the
 * fields of a component, MultiplayerRacingModeGameManager or RacingResultsScreen, which then has a
 * handle on each part. The countdown goes on an object that the caller supplies, while the results
 * get a screen of their own that is made known to GameSceneManager.
 */
#include "content/screens/hud/countdown.h"
#include "content/screens/online/online_hud.h"
#include "content/sounds/sounds.h"
#include "content/ui/behaviours.h"
#include "engine/audio/audio_source.h"
#include "gameplay/run/game_scene_manager.h"
#include "online/lobby/multiplayer_racing_lobby_screen.h"
#include "online/race/multiplayer_racing_mode_game_manager.h"
#include "online/race/racing_results_screen.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kGoSeconds = 1;

// Returns the component on the row's object, which outlives the local widgets. Its canvas group
// covers the whole row, so a row can be faded as one.
RacingPlayerResultView& AddResultRow(const Widget& panel, int place) {
  const Widget row = panel.Strip().Plated(kButton).Tall(108);
  // The place goes into the name to tell the rows apart: the name label of the second row is
  // "ResultName:2".
  const auto named = [place](const char* part) { return fmt::format("Result{}:{}", part, place); };
  auto& view = row.Add<RacingPlayerResultView>();
  view.canvasGroup = row.Add<CanvasGroup>();
  view.positionNumberText =
      row.Figure().Named(named("Place")).TextSize(kTitleText).Tinted(place == 1 ? kGold : kText).Wide(64);
  // The name takes the width that is left, which pushes the stopwatch and the time to the right
  // end.
  view.nameText = row.Text().Named(named("Name")).TextSize(kHeadingText).Verbatim().Growing();
  row.Glyph(Icon::Stopwatch, kBodyText).Tinted(kMuted);
  view.timeText = row.Figure().Named(named("Time"));
  return view;
}

// Both verdicts are built and hidden, each kept in a field of its own, so the outcome is told by
// showing one of them.
Widget AddVerdict(const Widget& parent, Icon icon, const char* term, Color color) {
  const Widget row = parent.Row().Hidden();
  row.Glyph(icon, 96).Tinted(color);
  row.Title(Term(term)).TextSize(96);
  return row;
}

void AddPrize(const Widget& panel, RacingResultsScreen& results) {
  panel.Caption(Term("You earned")).Centred();
  // The zero stands until the results screen puts in the sum.
  results.cashCount = panel.Amount(Icon::Gold, Plain("0"), kHugeText).Centred();
  results.cashCount->Owner().name = "cashCount";
  const Widget offer = panel.Column().Named("tripleCashView").Padded(0, kGap);
  const Widget triple = offer.Button(Term("Triple:"), Icon::Video, ACTION(results, OnWatchButtonClicked));
  // The column around the button is kept as well as the button, so the whole offer can be taken
  // away and not just disabled.
  results.tripleCashView = offer;
  results.tripleCashButton = triple.Shortcut(Key::T);
  // The tripled sum is a child of the button and follows its label, so it moves and hides with it.
  results.tripleCashCount = triple.Figure().Named("tripleCashCount").TextSize(kHeadingText).Tinted(kGold);
}

}  // namespace

void AddRaceCountdown(Object& root, MultiplayerRacingModeGameManager& race) {
  const Widget canvas = AddCanvas(root, Depth::Picture);
  // One source on the root plays the sounds of all four steps, which only get a reference to it.
  auto& speaker = root.Add<AudioSource>();
  speaker.output = MixerNamed("Ui");
  const Widget waiting = canvas.Strip().Plated(kGlass).At(Spot::Centre, {0, 220});
  waiting.Glyph(Icon::Flag, kTitleText).Tinted(kGold);
  waiting.Title(Term("Get ready"));
  race.waitingTitle = waiting;
  race.countdown3 = AddCountdownStep(canvas, Plain("3"), kText, speaker, "CountdownTick").Named("countdown3");
  race.countdown2 = AddCountdownStep(canvas, Plain("2"), kText, speaker, "CountdownTick").Named("countdown2");
  race.countdown1 = AddCountdownStep(canvas, Plain("1"), kText, speaker, "CountdownTick").Named("countdown1");
  // Unlike the digits, "Go!" has a sound of its own and a set time after which it fades.
  race.countdownGO = FadingAfter(AddCountdownStep(canvas, Term("Go!"), kGold, speaker, "CountdownGo"), kGoSeconds);
}

void AddRaceResults(const Screens& screens, GameSceneManager& coordinator) {
  const Widget screen = screens.Screen("racingOnlineResultsScreen");
  coordinator.racingOnlineResultsScreen = screen;
  auto& results = screen.Add<RacingResultsScreen>();
  screen.Veil();
  // Added after the veil, so that the balances lie over it and are not dimmed.
  Balances(screen).At(Spot::TopRight);

  const Widget sheet = screen.Column(kPadding).Wide(1520).At(Spot::Centre, {0, -10});
  results.titleVictory = AddVerdict(sheet, Icon::Trophy, "Victory", kGold);
  results.titleDefeat = AddVerdict(sheet, Icon::Flag, "Defeat", kMuted);
  const Widget panels = sheet.Row(kPadding).Stretched().Tall(560);
  const Widget ranking = panels.Panel().Growing(1.5f);
  // There is a row for each player that a room can hold, however many took part. Places count from
  // 1 and the list from 0, so the winner's row is at index 0.
  for (int place = 1; place <= MultiplayerRacingLobbyScreen::kMaxPlayers; ++place) {
    results.playersResultViews.emplace_back(AddResultRow(ranking, place));
  }
  AddPrize(panels.Panel().Gathered(Align::Centre).Growing(), results);
  sheet.Row()
      .Gathered(Align::End)
      .PrimaryButton(Term("Continue"), Icon::Next, ACTION(results, OnContinueButtonClicked))
      .Shortcut(Key::Return);
}

}  // namespace qv
