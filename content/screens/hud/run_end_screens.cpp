/*
 * Builds the widgets that follow the end of a run and stores them in two objects:
 * GameSceneManager, which holds the screens, banners and titles, and GameResultsController, which
 * holds the figures, rewards and offers. The controller is created first because the buttons of
 * the later screens bind their actions to it. The banners, the action row and the "Tripled!" note
 * are built hidden. A banner brought on by a crash also carries an ImpactBeat, which keeps it
 * transparent until the crash has had its time.
 */
#include "content/screens/hud/run_end_screens.h"

#include "app/ui/animators/ui_animator_v2.h"
#include "content/screens/run_names.h"
#include "content/sounds/sounds.h"
#include "content/ui/behaviours.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "gameplay/hud/game_results_controller.h"
#include "gameplay/run/game_scene_manager.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

using namespace Theme;

constexpr float kImpactSeconds = 0.8f;  // a crash that ends a run is seen and heard before its banner covers the road

// ---- Messages

float SecondsSinceTheCarCrashed() {
  const CarController* car = VehicleScene::Instance().activePlayerVehicle;
  // Without a car the answer is INFINITY, so the subtraction in ImpactBeat goes below zero, is
  // clamped to 0, and the banner appears at once.
  return car ? float(Clock::Now() - car->lastCrashTime) : INFINITY;
}

// Holds a banner back while the crash that brought it is seen and heard, then lets its animations play.
class ImpactBeat : public Component {
 public:
  // Both methods write through this without a check, so it must be set before the banner is first
  // shown; AddBanner does that.
  Ref<CanvasGroup> group;

 protected:
  // Only what remains of the beat is waited for. If the crash was 0.3 s ago, 0.8 - 0.3 leaves 0.5
  // s of transparency and delay; if it was 2 s ago, the result is clamped to 0 and the banner is
  // opaque from the start.
  void OnEnable() override {
    secondsLeft = std::max(kImpactSeconds - SecondsSinceTheCarCrashed(), 0.f);
    for (UIAnimatorV2* pop : Owner().GetAllInChildren<UIAnimatorV2>()) {
      // The delay goes into the first animation of each animator, so every animator under the
      // banner needs at least one. It is overwritten each time the banner is enabled, so an
      // earlier wait doesn't linger.
      pop->animations.front().alpha.startDelay = pop->animations.front().scale.startDelay = secondsLeft;
    }
    group->alpha = secondsLeft > 0 ? 0 : 1;
  }

  void OnLateUpdate() override {
    secondsLeft -= Clock::RealDelta();
    if (secondsLeft <= 0) group->alpha = 1;
  }

 private:
  float secondsLeft = 0;
};

// A few large words on a band across the upper screen, which leaves the car in view. Returns the band's column.
Widget AddBanner(const Widget& screen, Icon icon, const Phrase& words, Color color, bool afterCrash = false) {
  const Widget band = screen.Column().Centred().Padded(kMargin).Plated(kVeil, 0).At(Spot::Centre, {0, 200});
  // Anchoring the left edge at 0 and the right edge at 1 makes the band span its parent, however
  // short the words are.
  band.Get<UiRect>().anchorMin.x = 0;
  band.Get<UiRect>().anchorMax.x = 1;
  // The right side of an assignment is evaluated first, so the CanvasGroup is already on the band
  // when ImpactBeat is added.
  if (afterCrash) band.Add<ImpactBeat>().group = band.Add<CanvasGroup>();
  const Widget line = PoppingIn(band.Row(kPadding), 1.4f);
  line.Glyph(icon, kHugeText).Tinted(color);
  line.Title(words).TextSize(kHugeText);
  return band.Hidden();
}

void AddFinishedMessages(const Screens& screens, GameSceneManager& coordinator) {
  const Widget screen = screens.Screen("gameFinishedMessageScreen");
  coordinator.gameFinishedMessageScreen = screen;
  // Only this message passes true for the crash. Running out of time has no impact to wait for, so
  // its banner comes without the beat.
  coordinator.crashedOutMessage = AddBanner(screen, Icon::Warning, Term("Crashed"), kBad, true);
  coordinator.timeOutMessage = AddBanner(screen, Icon::Stopwatch, Term("Time's Up"), kGold);
}

void AddLevelStatus(const Screens& screens, GameSceneManager& coordinator, GameResultsController& results) {
  const Widget screen = screens.Screen("levelStatusScree");
  coordinator.levelStatusScree = screen;

  const Widget success = AddBanner(screen, Icon::Trophy, Term("Level Completed"), kGold);
  auto& fanfare = success.Add<AudioSource>();
  fanfare.output = MixerNamed("Ui");
  // The lambda captures the AudioSource that the reference names, not the local name, so it stays
  // valid after this function returns, for as long as the banner exists.
  coordinator.levelSuccessGO = WhenShown(success, [&fanfare] { fanfare.PlayOneShot(SoundNamed("Reward")); });

  // A failed level has no results: it pays nothing, and leads back to the level or home.
  const Widget failure = AddBanner(screen, Icon::Close, Term("Level Failed"), kBad, true);
  coordinator.levelFailGO = failure;
  const Widget buttons = failure.Row();
  // Garage answers to G here, as Escape belongs to Retry on this banner. On the results screen
  // Escape is the key for Garage.
  const Widget home = buttons.Button(Term("Garage"), Icon::Home, ACTION(results, GoToHomeScene)).Shortcut(Key::G);
  // One click has to reach both objects: the button's own action calls the results controller, and
  // this second subscription tells the coordinator.
  home.Get<Button>().onClick.Subscribe(coordinator, ACTION(coordinator, LoadHomeSceneClicked).run);
  buttons.PrimaryButton(Term("Retry"), Icon::Replay, ACTION(results, PlayAgain))
      .Shortcut(Key::Return)
      .Shortcut(Key::R)
      .Shortcut(Key::Escape);
}

// The two answers go to different objects: Continue to the results controller, which handles the
// ad, and the refusal straight to the coordinator.
void AddContinueOffer(const Screens& screens, GameSceneManager& coordinator, GameResultsController& results) {
  const Widget screen = screens.Screen("resumeGameScreen");
  coordinator.resumeGameScreen = screen;
  const Widget panel = PoppingIn(Dialog(screen, Term("Keep Driving?")));
  panel.Text(Term("Watch an ad to get back on the road with all you have earned.")).Centred();
  panel.PrimaryButton(Term("Continue"), Icon::Video, ACTION(results, WatchAdAndResumeGame)).Shortcut(Key::Return);
  panel.QuietButton(Term("No, thanks"), ACTION(coordinator, SkipGameResumer)).Shortcut(Key::Escape);
}

// ---- Results

void AddHeading(const Widget& column, GameSceneManager& coordinator) {
  const auto title = [&](const Widget& parent, const char* term) { return parent.Title(Term(term)).TextSize(96); };
  coordinator.levelNumberText = column.Caption().Named("levelNumberText");
  const Widget run = column.Caption().Named("runName");
  // The text is put together when the caption is shown, from the mode and scene of that moment.
  // The caption is active only if the "Run Over" title is, so a level shows its number without a
  // run name. gameFinishTitle is assigned further down, which works because the lambda reads it
  // through the coordinator when it runs.
  WhenShown(run, [&label = run.Get<Label>(), &coordinator] {
    label.Owner().SetActive(coordinator.gameFinishTitle->Owner().ActiveSelf());
    label.text = Localization::Translate(NameOfMode(QZ_GamePlayHandler::Instance()->mode).text) + " · " +
                 Localization::Translate(NameOfHighway(Scenes::Active().BuildIndex()).text);
  });
  coordinator.gameFinishTitle = title(column, "Run Over");
  coordinator.levelCompletedText = title(column, "Level Completed");
  coordinator.levelFailedText = title(column, "Level Failed");
}

void AddFigures(const Widget& panel, GameResultsController& results) {
  const auto add = [&](const Measure& measure, const char* unit = nullptr) {
    // A divider goes in only when something already stands in the panel, so none appears above the
    // first figure.
    if (!panel.Root().Children().empty()) panel.Divider();
    const Widget value = panel.Line(measure.icon, Term(measure.term)).Growing().Row(kTightGap);
    const Widget figure = value.Figure().Named(fmt::format("Result:{}", measure.term));
    // The unit is a label of its own and isn't returned, so the controller can replace the number
    // without touching "km" or "s".
    if (unit) value.Figure(Term(unit));
    return figure;
  };
  results.scoreText = add(Measures::kScore);
  results.distanceText = add(Measures::kDistance, "km");
  results.highSpeedText = add(Measures::kHighSpeed, "s");
  results.oppositeWayText = add(Measures::kOppositeSide, "s");
  results.nearMissText = add(Measures::kNearMisses);
}

void AddLevelRewards(const Widget& parent, GameResultsController& results) {
  const Widget row = parent.Row(kMargin).Named("levelRewardsView").Centred();
  const auto add = [&](const char* term, Icon icon) {
    const Widget item = row.Column(0).Centred();
    item.Caption(Term(term));
    return item.Amount(icon);
  };
  results.levelRewardsView = row;
  results.cashText = add("Driving", Icon::Gold);
  results.levelRewardGoldCoinsText = add("Reward", Icon::Gold);
  results.levelRewardExperiencePointsText = add("Experience", Icon::Experience);
}

void AddTripleOffer(const Widget& parent, GameResultsController& results) {
  const Widget room = parent.Area("resultsContainer").Tall(200).Clipped();
  results.resultsContainer = room;
  const Widget offer = room.Column(kTightGap).Filling().Padded(kPadding, 0);
  results.cashMultiplierRect = offer;
  const Widget triple = offer.PrimaryButton(Term("Triple:"), Icon::Video, ACTION(results, WatchAdAndMultiplyCash));
  results.multipliedCashText = triple.Figure().Named("multipliedCashText").TextSize(kHeadingText).Tinted(kGround);
  triple.Shortcut(Key::T);
  // Return declines the ad here, whereas on the offer to continue it accepts. The main action also
  // uses Return, but its row starts hidden.
  results.skipCashMultiplierButton =
      offer.QuietButton(Term("No, thanks"), ACTION(results, SkipCashMultiplier)).Shortcut(Key::Return);

  const Widget tripled = PoppingIn(room.Title(Term("Tripled!")), 1.6f).Tinted(kGood).At(Spot::Centre).Hidden();
  // The lambda captures the object behind the note, because the Widget handle itself is gone once
  // this function returns.
  results.onCashMultiplied.Subscribe(results, [&note = tripled.Root()] { note.SetActive(true); });
}

void AddEarnings(const Widget& panel, GameResultsController& results) {
  panel.Caption(Term("You earned")).Centred();
  results.finalCashText = panel.Amount(Icon::Gold, Plain("0"), kHugeText).Centred();
  results.finalCashText->Owner().name = "finalCashText";
  AddLevelRewards(panel, results);
  AddTripleOffer(panel, results);
}

void AddActions(const Widget& row, GameSceneManager& coordinator, GameResultsController& results) {
  results.actionButtons = PoppingIn(row).Hidden();
  const Widget home = row.Button(Term("Garage"), Icon::Home, ACTION(results, GoToHomeScene)).Shortcut(Key::Escape);
  home.Get<Button>().onClick.Subscribe(coordinator, ACTION(coordinator, LoadHomeSceneClicked).run);
  // The button starts without words. The coordinator receives its text, its image and both icons,
  // so it can turn the button into Next or Retry.
  const Widget main = row.PrimaryButton(Plain(), Icon::Replay, ACTION(results, PlayAgain)).Shortcut(Key::Return);
  results.mainActionButton = main;
  coordinator.mainActionButtonText = main;
  coordinator.mainActionButtonImage = main.Root().Find("Icon")->Get<Image>();
  coordinator.iconNext = SpriteOf(Icon::Next);
  coordinator.iconRetry = SpriteOf(Icon::Replay);
}

void AddResults(const Screens& screens, GameSceneManager& coordinator, GameResultsController& results) {
  const Widget screen = screens.Screen("gameResultsScreen");
  coordinator.gameResultsScreen = screen;
  screen.Veil();
  Balances(screen).At(Spot::TopRight);

  const Widget sheet = screen.Column(kPadding).Wide(1520).At(Spot::Centre, {0, -10});
  AddHeading(sheet.Column(0), coordinator);
  const Widget panels = sheet.Row(kPadding).Stretched().Tall(600);
  AddFigures(panels.Panel().Padded(kMargin, kGap).Spaced(0).Growing(1.15f), results);
  AddEarnings(panels.Panel().Gathered(Align::Centre).Growing(), results);
  // AddActions hides the inner row only. The outer row keeps its height of 100, so the sheet
  // doesn't shift when the buttons appear.
  AddActions(sheet.Row().Gathered(Align::End).Tall(100).Row(), coordinator, results);
}

}  // namespace

// The controller and the coordinator refer to each other, and both links are set before any screen
// is built.
void AddRunEndScreens(const Screens& screens, GameSceneManager& coordinator) {
  auto& results = coordinator.Owner().Add<GameResultsController>();
  results.gameSceneManager = coordinator;
  coordinator.gameResultsController = results;
  AddFinishedMessages(screens, coordinator);
  AddLevelStatus(screens, coordinator, results);
  AddContinueOffer(screens, coordinator, results);
  AddResults(screens, coordinator, results);
}

}  // namespace qv
