#include "content/maps/highway_map.h"
#include "content/ui/theme.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/hud/dashboards.h"
#include "gameplay/hud/game_play_scores_manager.h"
#include "gameplay/hud/near_miss_text.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/offline_test.h"

namespace qv {
namespace {

constexpr auto kLanes = HighwayMap::kLaneCentres;

class Hud : public OfflineTest {
 protected:
  static GamePlayScoresManager& Scores() { return *Scenes::Find<GamePlayScoresManager>(); }
};

TEST_F(Hud, TheOpeningHoldsTheCarAndBringsTheTrafficASecondBeforeGo) {
  LaunchToHome();
  pilot->SetKey(Key::Up, true);
  pilot->Load(kScene);
  Await("the car", [&] { return Scenes::Active().BuildIndex() == kScene && pilot->State().car; });
  pilot->Wait(4.2);
  EXPECT_TRUE(pilot->State().others.empty() && ShowsText("2") && !Shows("OpenPauseScreen"));
  EXPECT_NEAR(Car().speed, 83, 4) << "a rolling start";
  EXPECT_EQ(Car().inputs.throttleInput, 0) << "the key is not heard";
  pilot->Wait(0.9);
  EXPECT_FALSE(pilot->State().others.empty() || Handler().gameStarted);
  pilot->Wait(0.6);
  EXPECT_TRUE(Handler().gameStarted && ShowsText("GO!") && Shows("OpenPauseScreen"));
  EXPECT_GT(Car().throttleInput, 0);
}

TEST_F(Hud, LeavingTheGameInTheMiddleOfARunComesBackToThePauseScreen) {
  const auto leaveAndComeBack = [&] {
    App().SetFocused(false);
    pilot->Wait(0.5);
    App().SetFocused(true);
    pilot->Wait(0.5);
    return pilot->State();
  };

  LaunchToHome();
  pilot->Load(kScene);
  Await("the car", [&] { return Scenes::Active().BuildIndex() == kScene && pilot->State().car; });
  pilot->Wait(2);
  EXPECT_EQ(leaveAndComeBack().screen, "gamePlayScreen") << "the opening has nothing to run into";
  Await("the start", [&] { return Handler().gameStarted; });

  const GameState away = leaveAndComeBack();
  EXPECT_EQ(away.screen, "pauseMenuScreen");
  EXPECT_EQ(away.timeScale, 0);
  Tap("OpenGamePlayScreen");
  EXPECT_EQ(pilot->State().timeScale, 1);

  Player().OnGameOver();
  pilot->Wait(1);
  EXPECT_EQ(leaveAndComeBack().screen, "gameFinishedMessageScreen") << "the end of a run goes on as it was";
}

TEST_F(Hud, TheSpeedometerDimsLeadingZerosAndStopsAtThreeDigits) {
  StartOnEmptyRoad();
  auto& meter = *Scenes::Find<UISpeedometerDashboard>();
  meter.fadedZero = "_";
  for (const auto& [speed, shown] : {std::pair{0, "__0"}, {7, "__7"}, {45, "_45"}, {105, "105"}, {1200, "999"}}) {
    meter.UpdateSpeed(speed);
    EXPECT_EQ(meter.speedText1->text + meter.speedText2->text + meter.speedText3->text, shown);
  }
}

TEST_F(Hud, ANearMissPopsUpOnItsSideAndStartsAgainForTheNext) {
  StartOnEmptyRoad();
  QZ_PlayerHandler::OnNearMiss.Raise(Player(), 100, QZ_PlayerHandler::Side::Left);
  pilot->Wait(0.6);
  QZ_PlayerHandler::OnNearMiss.Raise(Player(), 133, QZ_PlayerHandler::Side::Left);
  pilot->Wait(0.6);
  EXPECT_EQ(TextOf("nearMissLeft"), "+133");
  EXPECT_FALSE(Shows("nearMissRight"));
  pilot->Wait(0.4);
  EXPECT_FALSE(Shows("nearMissLeft"));
}

TEST_F(Hud, ANearMissRisesFromBesideTheCarPassedWithItsCombo) {
  StartOnEmptyRoad(Mode::Endless, TrafficMode::OneWay);
  for (const int lane : {3, 1}) {
    SCOPED_TRACE(lane);
    const Object& other = PutTraffic(lane, 12).Owner();
    SendCar(kLanes[2], 150);
    const int before = Player().nearMisses;
    Await("the pass", [&] { return Player().nearMisses > before; });

    // As near to the car, seen over its roof, as the room above the road allows.
    const Rect room = Scores().nearMissArea->ScreenRect();
    const Vec2 car(Camera::Main()->WorldToScreen(other.Position() + kUp * 2.2f));
    const NearMissText& popUp = lane == 3 ? *Scores().nearMissRight : *Scores().nearMissLeft;
    const Vec2 place = popUp.Owner().Get<UiRect>()->ScreenRect().Centre();
    EXPECT_LT(glm::distance(place, glm::clamp(car, room.min, room.max)), 20);
  }
  EXPECT_EQ(TextOf("nearMissLeft"), "+133");
  EXPECT_TRUE(ShowsText("COMBO") && ShowsText("×2"));
}

TEST_F(Hud, TheClockOfATimeAttackWarnsInItsLastTenSeconds) {
  StartOnEmptyRoad(Mode::TimeAttack);
  const Label& clock = *Scores().timeLeftText;
  for (const auto& [left, shown, warns] :
       {std::tuple{30.5f, "30s", false}, {10.1f, "10s", false}, {9.9f, "9s", true}}) {
    Player().timeLeft = left;
    pilot->Frames(2);
    EXPECT_EQ(clock.text, shown);
    EXPECT_EQ(clock.color == Theme::kBad, warns) << shown;
  }
}

TEST_F(Hud, FreeRidesDistanceStandsInABoxThatFitsIt) {
  for (const Mode mode : {Mode::FreeMode, Mode::Endless}) {
    StartOnEmptyRoad(mode);
    pilot->Frames(2);
    const Label& distance = *Scores().distanceText;
    const float spare = distance.Owner().Parent()->Get<UiRect>()->Size().x - distance.PreferredSize().x;
    EXPECT_EQ(spare <= 2 * Theme::kGap + 1, mode == Mode::FreeMode) << spare;
  }
}

TEST_F(Hud, NitroWidensTheViewUntilItIsSpentAndTheBrakeEndsItAndTheCruise) {
  StartOnEmptyRoad();
  const CarCamera& camera = *VehicleScene::Instance().activePlayerCamera;
  const float ownView = camera.tpsMinimumFov;
  EXPECT_FALSE(Shows("BoostSpeed"));
  Car().useNOS = true;
  SendCar(1.8f, 80);
  Tap("BoostSpeed");
  pilot->Wait(1);
  EXPECT_TRUE(Car().boostInput > 0 && !Shows("BoostSpeed"));
  EXPECT_NEAR(camera.tpsMinimumFov, 90, 1);
  pilot->Wait(5);
  EXPECT_EQ(Car().boostInput, 0);
  EXPECT_NEAR(camera.tpsMinimumFov, ownView, 1);

  Tap("ToggleSpeedAutoHandler");
  const float cruise = Car().speed;
  pilot->Wait(12);
  EXPECT_NEAR(Car().speed, cruise, 4);
  Tap("BoostSpeed");
  pilot->SetKey(Key::Down, true);
  pilot->Wait(0.6);
  EXPECT_FALSE(Car().enableAutoSpeedHandler || Car().boostInput > 0);
}

}  // namespace
}  // namespace qv
