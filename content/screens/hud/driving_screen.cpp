/*
 * Builds what the player sees and touches while driving, and connects it to the managers that run
 * it. Scores and pop-ups go to a GamePlayScoresManager made here, goals and progress to the level
 * manager, and buttons and driving controls to the GameSceneManager. Nearly everything hangs under
 * one "gameplayHud" area, so it can be hidden as a whole during the countdown. The score panel,
 * speedometer and buttons are built before the controls, because the controls' editor must be told
 * to keep off them.
 */
#include "content/screens/hud/driving_screen.h"

#include "content/screens/driving_controls.h"
#include "content/screens/hud/countdown.h"
#include "content/screens/hud/speedometer.h"
#include "content/screens/run_names.h"
#include "content/ui/behaviours.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/career/level_requirements_status.h"
#include "gameplay/controls/driving_control.h"
#include "gameplay/controls/game_buttons_input_manager.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "gameplay/controls/input_controls_item.h"
#include "gameplay/hud/game_play_scores_manager.h"
#include "gameplay/hud/near_miss_text.h"
#include "gameplay/run/game_scene_manager.h"

namespace qv {
namespace {

using namespace Theme;

constexpr Color kBehindText = kGlass.WithAlpha(0.74f);  // dark enough over a neon sign
constexpr float kFiguresWidth = 420;
constexpr float kGoalsWidth = 480;

// The common look of the small plates. Callers may set the padding or spacing again afterwards, as
// AddLevelProgress does.
Widget GlassStrip(const Widget& parent) {
  return parent.Strip().Plated(kBehindText).Padded(kGap, kTightGap).Spaced(12);
}

// ---- A career level

// `name` stands between the icon and the figure.
LevelRequirementsStatus& AddGoal(const Widget& strip, const Measure& measure, const Phrase& name, float size) {
  // The whole strip starts hidden, and the status component sits on it, so a goal that the level
  // doesn't set need never be seen.
  auto& goal = strip.Hidden().Add<LevelRequirementsStatus>();
  goal.finishedColor = kGood;
  goal.scoreIcon = strip.Glyph(measure.icon, size);
  // Only a term gets a caption. The caption also grows, which pushes the figure to the far end of
  // the strip; the timer has no name and stays compact.
  if (name.isTerm) strip.Caption(name).Tinted(kText).Growing();
  goal.scoreText = strip.Figure().Named(fmt::format("Goal:{}", measure.term)).TextSize(size);
  goal.checkImage = strip.Glyph(Icon::Check, size).Hidden();
  return goal;
}

void AddGoals(const Widget& column, GamePlayLevelManager& level) {
  // `auto&` keeps this a reference to the component on the strip; plain `auto` would return a copy
  // of it.
  const auto add = [&](const Measure& measure) -> auto& {
    return AddGoal(GlassStrip(column), measure, Term(measure.term), kBodyText);
  };
  level.scoreReq = add(Measures::kScore);
  level.distanceReq = add(Measures::kDistance);
  level.highSpeedReq = add(Measures::kHighSpeed);
  level.wrongWayReq = add(Measures::kOppositeSide);
  level.nearMissReq = add(Measures::kNearMisses);
}

// Holds the sixth goal, the time limit, together with the bar and percentage for the level as a
// whole.
void AddLevelProgress(const Widget& hud, GamePlayLevelManager& level) {
  const Widget strip = GlassStrip(hud).Spaced(kGap).Padded(kPadding, 0).Tall(kTouch).At(Spot::Top);
  level.levelProgressView = strip;
  // The timer gets a row of its own inside the strip, so hiding that goal leaves the bar and the
  // percentage in place.
  level.timerReq = AddGoal(strip.Row(kTightGap), Measures::kTimeLimit, {}, 44);

  const Widget track = strip.Plate(kText.WithAlpha(0.2f), kRound).Sized(340, 14);
  level.progressSlider = track.Add<Slider>();
  level.progressSlider->fill = track.Plate(kGold, kRound).Filling();
  // A fixed width with the figures gathered at the end keeps the strip from changing size as the
  // number goes from 9 to 10 to 100.
  const Widget percent = strip.Row(0).Gathered(Align::End).Wide(112);
  level.percentText = percent.Figure().Named("percentText");
  percent.Figure(Plain("%")).TextSize(kBodyText);
}

// ---- Scores

void AddStreak(const Widget& column, const Measure& measure, Color color, Ref<Object>& bar, Ref<Label>& seconds) {
  // A strip for something that lasts a while. The manager receives the strip itself, to show or
  // hide, and the label for its seconds.
  const Widget strip = GlassStrip(column);
  strip.Glyph(measure.icon, kBodyText).Tinted(color);
  strip.Caption(Term(measure.term)).Tinted(kText).Growing();
  seconds = strip.Figure().TextSize(kBodyText).Tinted(color);
  bar = strip;
}

// On glass, so that it reads over any sky.
NearMissText& AddNearMiss(const Widget& area, std::string name, float side) {
  // `side` is -1 for left and 1 for right and only mirrors the position: the left pop-up moves
  // from (-330, -60) to (-330, 60), a rise of 120. Both ends lie inside the 800 by 320 area that
  // holds it.
  const Widget plate = PoppingIn(area.Column(0).Centred().Plated(kBehindText).Padded(kGap, kTightGap), 0.5f);
  auto& popUp = plate.At(Spot::Centre).Add<NearMissText>();
  popUp.scoreText = plate.Figure().Named(std::move(name)).TextSize(68).Tinted(kGold);
  const Widget combo = plate.Row(kTightGap);
  popUp.comboView = combo;
  combo.Caption(Term("Combo")).Tinted(kText);
  popUp.comboText = combo.Figure().TextSize(kBodyText).Tinted(kDiamond);
  popUp.inPosition = {side * 330, -60};
  popUp.outPosition = {side * 330, 60};  // straight up, clear of the figures on the left
  return popUp;
}

// Returns the panel of score and distance.
Widget AddScores(const Widget& hud, GamePlayLevelManager& level) {
  // The component sits on an area that fills the hud, since its parts are spread out: a column at
  // the left, a clock at the top and pop-ups over the road.
  const Widget area = hud.Area("Scores").Filling();
  auto& scores = area.Add<GamePlayScoresManager>();
  scores.scoreAnimTime = 12;

  const Widget column = area.Column(kTightGap).Wide(kFiguresWidth).At(Spot::TopLeft);
  const Widget panel = column.Panel().Plated(kBehindText).Padded(kGap, kGap).Spaced(0);
  const Widget score = panel.Column(0);
  score.Caption(Term(Measures::kScore.term)).Tinted(kText.WithAlpha(0.75f));
  scores.scoreViewGO = score;
  scores.scoreText = score.Figure().Named("scoreText").TextSize(68);
  const Widget distance = panel.Figure().Named("distanceText").TextSize(34);
  scores.distanceViewGO = distance;
  scores.distanceText = distance;
  // Has to come before the width is read below: a career level then keeps 480, for the longer goal
  // strips, and any other run 420.
  if (GamePlayLevelManager::enableLevelMode()) column.Wide(kGoalsWidth);
  // Free Ride has the distance alone, in a box that fits it.
  WhenShown(column, [&rect = column.Get<UiRect>(), width = column.Get<UiRect>().sizeDelta.x] {
    // Checked at each showing, since the mode may not be known while the screen is built. Without
    // a run handler the full width is used.
    const QZ_GamePlayHandler* run = QZ_GamePlayHandler::Instance();
    rect.sizeDelta.x = run && run->mode == QZ_GamePlayHandler::Mode::FreeMode ? 0 : width;
  });
  AddGoals(column.Column(kTightGap / 2), level);
  AddStreak(column, Measures::kHighSpeed, kGold, scores.scoreHighSpeedRect, scores.highSpeedText);
  AddStreak(column, Measures::kOppositeSide, kDiamond, scores.scoreWrongWayRect, scores.wrongWayText);

  // Stands at the top centre, as the level's progress strip does, so the two would overlap if both
  // were shown.
  const Widget clock = GlassStrip(area).Centred().Sized(200, kTouch).At(Spot::Top);
  scores.timeLeftGO = clock;
  scores.timeLeftText = clock.Figure().Named("timeLeftText").TextSize(kTitleText);
  scores.timeLeftWarningColor = kBad;

  // Where a pop-up may start: low over the road, just above the pedals and the steering, where the car that was passed
  // is seen; and between the goals and the speedometer, so that as it rises it stays clear of them and of the clock on
  // the shortest screens.
  const Widget nearMisses = area.Area("nearMissArea").Sized(800, 320).At(Spot::Bottom, {0, 290});
  scores.nearMissArea = nearMisses;
  scores.nearMissLeft = AddNearMiss(nearMisses, "nearMissLeft", -1);
  scores.nearMissRight = AddNearMiss(nearMisses, "nearMissRight", 1);
  // Only this panel is returned, not the column, so the goals and streaks below it don't count as
  // ground closed to the controls.
  return panel;
}

// ---- Buttons

Widget AddButtons(const Widget& hud, GameSceneManager& coordinator) {
  const Widget row = hud.Row().At(Spot::TopRight);
  const Widget lights = row.RoundButton(Icon::Lights, ACTION(coordinator, SwitchVehicleLights)).Shortcut(Key::L);
  // Depends on the round button having a child called "Icon"; the coordinator needs that image to
  // switch between the two sprites given next.
  coordinator.carLightsSwitchButtonImage = lights.Root().Find("Icon")->Get<Image>();
  coordinator.lightsOn = SpriteOf(Icon::Lights);
  coordinator.lightsOff = SpriteOf(Icon::LightsOff);

  const Widget camera = row.RoundButton(Icon::Camera, ACTION(coordinator, ChangeCamera)).Shortcut(Key::C);
  // The group covers the button and the number on it, so both can be dimmed together.
  coordinator.switchCameraButtonCanvasGroup = camera.Add<CanvasGroup>();
  const Widget number = camera.Plate(kGround, kRound).Sized(36, 36).At(Spot::BottomRight, Vec2(-4));
  coordinator.switchCameraButtonModeIndexText = number.Caption(Plain("1")).Tinted(kText).At(Spot::Centre);

  row.RoundButton(Icon::Pause, ACTION(coordinator, OpenPauseScreen)).Shortcut(Key::Escape);
  return row;
}

// Gives the coordinator its references to the driving controls and subscribes it to their events.
// Cruise and drift are each assigned to two fields, which view the same widget as different
// components or objects.
void Connect(const DrivingControls& controls, GameSceneManager& coordinator) {
  coordinator.gameButtonsInputManager = controls.input;
  coordinator.speedBoosterButtons = {controls.boost.Owner()};
  // Boost answers to the pointer's arrival and not to a click, so it starts at once, without
  // waiting for the finger to lift.
  controls.boost.onPointerEnter.Subscribe(coordinator, ACTION(coordinator, BoostSpeed).run);

  coordinator.speedAutoHandlerImage = controls.cruise;
  coordinator.cruiseControlICI = controls.cruise;
  controls.cruise.Get<Button>().onClick.Subscribe(coordinator, ACTION(coordinator, ToggleSpeedAutoHandler).run);

  coordinator.driftModeButton = controls.drift;
  coordinator.driftModeButtonImage = controls.drift;
  controls.drift.Get<Button>().onClick.Subscribe(coordinator, ACTION(coordinator, ToggleDriftMode).run);
  coordinator.respawnVehicleButton = controls.respawn;
  controls.respawn.Get<Button>().onClick.Subscribe(coordinator, ACTION(coordinator, RespawnVehicle).run);
}

}  // namespace

// The coordinator must already have its level manager, which is dereferenced here for the scores
// and the progress strip.
DrivingScreen AddDrivingScreen(const Screens& screens, GameSceneManager& coordinator) {
  const Widget screen = screens.Screen("gamePlayScreen");
  // One screen fills three roles: the manager's main screen and both of the coordinator's.
  screens.Manager().mainScreen = coordinator.gamePlayScreen = coordinator.gameMenuScreen = screen;

  const Widget hud = screen.Area("gameplayHud").Filling();
  const Widget scores = AddScores(hud, *coordinator.gamePlayLevelManager);
  AddLevelProgress(hud, *coordinator.gamePlayLevelManager);
  const Widget speedometer = AddSpeedometer(hud);
  const Widget buttons = AddButtons(hud, coordinator);

  const DrivingControls controls = AddDrivingControls(hud, screens.Screen("pauseMenuScreen").Get<UIScreen>());
  Connect(controls, coordinator);
  // Blocks that the player may not cover when moving the controls about.
  for (const Widget& block : {scores, speedometer, buttons}) controls.editor.forbiddenAreas.push_back(block);

  // Goes on the overlay and not into `hud`, which is hidden while the count runs and would hide
  // the numbers too.
  AddCountdown(screens.Overlay(), hud, coordinator);
  return {hud, buttons, controls.editor};
}

}  // namespace qv
