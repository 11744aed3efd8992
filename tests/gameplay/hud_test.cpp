/*
 * Checks what the player sees and can press during a run, by playing it offline and reading back
 * labels, button visibility and screen rectangles. Most tests start on an empty road, set the
 * state of the player or the car directly or raise the near miss event, give the display some time
 * to follow and then compare. The last two project points of the 3D scene through the main camera
 * into window pixels and hold them against a survey of the interface, at three window shapes.
 */
#include "app/player_vehicles_manager.h"
#include "content/cars/car_model.h"
#include "content/cars/modeller/interior.h"
#include "content/maps/highway_map.h"
#include "content/ui/theme.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/controls/game_button.h"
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
  // Looks the manager up anew on each call, since a test may start more than one run.
  static GamePlayScoresManager& Scores() { return *Scenes::Find<GamePlayScoresManager>(); }
};

TEST_F(Hud, TheOpeningHoldsTheCarAndBringsTheTrafficASecondBeforeGo) {
  LaunchToHome();
  // The key goes down before the scene loads and is never let go, so the test sees both that the
  // opening ignores it and that it works at the start without a new press.
  pilot->SetKey(Key::Up, true);
  pilot->Load(kScene);
  Await("the car", [&] { return Scenes::Active().BuildIndex() == kScene && pilot->State().car; });
  // The steps below add up from the moment the car is there: at 4.2 seconds the road is still
  // empty, at 5.1 the traffic has come but the run has not started, and at 5.7 it has.
  pilot->Wait(4.2);
  EXPECT_TRUE(pilot->State().others.empty() && ShowsText("2") && !Shows("OpenPauseScreen"));
  EXPECT_NEAR(Car().speed, 83, 4) << "a rolling start";
  EXPECT_EQ(Car().inputs.throttleInput, 0) << "the key is not heard";
  pilot->Wait(0.9);
  // False for the whole means both halves are false: there is traffic, and the run has not begun.
  EXPECT_FALSE(pilot->State().others.empty() || Handler().gameStarted);
  pilot->Wait(0.6);
  EXPECT_TRUE(Handler().gameStarted && ShowsText("GO!") && Shows("OpenPauseScreen"));
  EXPECT_GT(Car().throttleInput, 0);
}

TEST_F(Hud, LeavingTheGameInTheMiddleOfARunComesBackToThePauseScreen) {
  // Takes the focus away for half a second, gives it back and reports the state half a second
  // later, so the caller sees what the return has settled into.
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

  // Ending the run by hand leads to the message screen. Leaving and coming back there must not put
  // the pause screen over it.
  Player().OnGameOver();
  pilot->Wait(1);
  EXPECT_EQ(leaveAndComeBack().screen, "gameFinishedMessageScreen") << "the end of a run goes on as it was";
}

TEST_F(Hud, TheSpeedometerDimsLeadingZerosAndStopsAtThreeDigits) {
  StartOnEmptyRoad();
  auto& meter = *Scenes::Find<UISpeedometerDashboard>();
  // A visible mark in place of the dimmed zero lets the test tell it from a real one: 105 keeps
  // its middle zero, and at speed 0 the last digit is still a plain 0.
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
  // The second pop-up comes while the first is still up. At the check it is 0.6 seconds old and
  // the first would be 1.2, so it shows only if the time was started again. A second after its own
  // start it must be gone.
  QZ_PlayerHandler::OnNearMiss.Raise(Player(), 133, QZ_PlayerHandler::Side::Left);
  pilot->Wait(0.6);
  EXPECT_EQ(TextOf("nearMissLeft"), "+133");
  EXPECT_FALSE(Shows("nearMissRight"));
  pilot->Wait(0.4);
  EXPECT_FALSE(Shows("nearMissLeft"));
}

TEST_F(Hud, ANearMissRisesFromBesideTheCarPassedWithItsCombo) {
  StartOnEmptyRoad(Mode::Endless, TrafficMode::OneWay);
  // In window pixels, at full size: it pops in from half of it.
  const auto whole = [&](const NearMissText& popUp) {
    const UiRect& room = *Scores().nearMissArea;
    return popUp.Owner().Get<UiRect>()->Size() * room.ScreenRect().Size() / room.Size() / 2.f;
  };
  // Where the car was seen, just over its roof, as the pass counted.
  Vec2 car;
  Trackable watcher;
  QZ_PlayerHandler::OnNearMiss.Subscribe(watcher, [&](QZ_PlayerHandler& player, int, auto) {
    // The place is noted inside the event because both cars have moved on by the time the wait
    // returns.
    car = Camera::Main()->WorldToScreen(player.passedCar->Position() + kUp * GamePlayScoresManager::kAboveCar);
  });
  for (const int lane : {3, 1}) {
    SCOPED_TRACE(lane);
    PutTraffic(lane, 12);
    SendCar(kLanes[2], 150);
    const int before = Player().nearMisses;
    Await("the pass", [&] { return Player().nearMisses > before; });

    // As near to the car as the room above the road allows.
    const Rect room = Scores().nearMissArea->ScreenRect();
    const NearMissText& popUp = lane == 3 ? *Scores().nearMissRight : *Scores().nearMissLeft;
    const Vec2 place = popUp.Owner().Get<UiRect>()->ScreenRect().Centre();
    // The target is the car's place held inside the room, which is first shrunk by half the pop-up
    // on each side so that the whole of it fits. Up to 8 pixels of difference are allowed.
    EXPECT_LT(glm::distance(place, glm::clamp(car, room.min + whole(popUp), room.max - whole(popUp))), 8);
  }
  EXPECT_EQ(TextOf("nearMissLeft"), "+133");
  EXPECT_TRUE(ShowsText("COMBO") && ShowsText("×2"));

  // A long chain passed at the edge of the view starts wholly within the room, clear of the goals beside it.
  for (const auto& [lane, side] : {std::pair(0, QZ_PlayerHandler::Side::Left), {3, QZ_PlayerHandler::Side::Right}}) {
    // Car, combo and points are set by hand to get a wide text without driving a chain of twelve.
    // The car must be set before the event is raised, as the pop-up takes its place from it.
    Player().passedCar = PutTraffic(lane, 4).Owner();
    Player().combo = 12;
    QZ_PlayerHandler::OnNearMiss.Raise(Player(), 2400, side);
    pilot->Wait(0.3);  // popped in, and rising straight up
    const NearMissText& popUp = side == QZ_PlayerHandler::Side::Left ? *Scores().nearMissLeft : *Scores().nearMissRight;
    const Rect room = Scores().nearMissArea->ScreenRect(), shown = popUp.Owner().Get<UiRect>()->ScreenRect();
    EXPECT_GE(shown.min.x, room.min.x - 1) << lane;
    EXPECT_LE(shown.max.x, room.max.x + 1) << lane;
  }
}

TEST_F(Hud, TheClockOfATimeAttackWarnsInItsLastTenSeconds) {
  StartOnEmptyRoad(Mode::TimeAttack);
  const Label& clock = *Scores().timeLeftText;
  // The seconds are cut, not rounded, so 30.5 reads 30s. The warning goes by the time itself: 10.1
  // is still calm, 9.9 is not.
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
    // The room that the text leaves free in its box. A fitted box has at most a gap on either
    // side, plus 1 for rounding, and the box of an endless run has to be wider than that.
    const float spare = distance.Owner().Parent()->Get<UiRect>()->Size().x - distance.PreferredSize().x;
    EXPECT_EQ(spare <= 2 * Theme::kGap + 1, mode == Mode::FreeMode) << spare;
  }
}

TEST_F(Hud, NitroWidensTheViewUntilItIsSpentAndTheBrakeEndsItAndTheCruise) {
  StartOnEmptyRoad();
  const CarCamera& camera = *VehicleScene::Instance().activePlayerCamera;
  // Copied before the boost, since the boost changes this very field and the view must come back
  // to it.
  const float ownView = camera.tpsMinimumFov;
  EXPECT_FALSE(Shows("BoostSpeed"));
  // The button stays hidden until the car has nitro, hence the check just above.
  Car().useNOS = true;
  SendCar(1.8f, 80);
  Tap("BoostSpeed");
  pilot->Wait(1);
  EXPECT_TRUE(Car().boostInput > 0 && !Shows("BoostSpeed"));
  EXPECT_NEAR(camera.tpsMinimumFov, 90, 1);
  // Six seconds after the tap the boost has run out by itself and the view has gone back.
  pilot->Wait(5);
  EXPECT_EQ(Car().boostInput, 0);
  EXPECT_NEAR(camera.tpsMinimumFov, ownView, 1);

  Tap("ToggleSpeedAutoHandler");
  const float cruise = Car().speed;
  pilot->Wait(12);
  EXPECT_NEAR(Car().speed, cruise, 4);
  // A second boost is started on top of the cruise, so one press of the brake has both to end.
  Tap("BoostSpeed");
  pilot->SetKey(Key::Down, true);
  pilot->Wait(0.6);
  EXPECT_FALSE(Car().enableAutoSpeedHandler || Car().boostInput > 0);
}

// A car in the lane to the right, from close behind to far ahead, stays in sight of a chasing camera at every shape.
TEST_F(Hud, TheInstrumentsAndPedalsLeaveTheRightHandLaneInSight) {
  constexpr float kCarHeight = 1.4f;  // m, of a saloon
  const std::set<std::string> kInTheWay{"Speedometer", "Gas", "Brake", "Handbrake"};
  StartOnEmptyRoad();
  SendCar(HighwayMap::kLaneCentres[2], 0);
  pilot->Wait(1);
  for (const auto view : {CameraModifier::CameraMode::TPS, CameraModifier::CameraMode::TPS1}) {
    CameraModifier::Instance()->SetCameraMode(view);
    for (const float ahead : {10.f, 15.f, 25.f, 40.f, 70.f, 150.f}) {
      QZ_TrafficCar& other = PutTraffic(3, ahead);
      for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2400, 1080)}) {
        App().screenSize = shape;
        pilot->Wait(0.6);
        const GameState state = pilot->State();
        // The state lists cars without naming them, so the one just placed is found by its
        // position along the road.
        const GameState::Other seen = *std::ranges::find_if(state.others, [&](const GameState::Other& car) {
          return std::abs(car.position.z - other.Owner().Position().z) < 0.1f;
        });
        // Starts inside out, so that the first point projected sets both corners.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (const float x : {-0.5f, 0.5f})
          for (const float y : {0.f, kCarHeight})
            for (const float z : {-0.5f, 0.5f}) {
              // The eight corners of the car's box: size.x is its width, size.y its length along
              // the road, and the height comes from the constant because the size has none.
              const Vec3 corner = seen.position + Vec3(x * seen.size.x, y, z * seen.size.y);
              const Vec2 point(Camera::Main()->WorldToScreen(corner));
              box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
        float hidden = 0;
        Survey survey;
        survey.TakeOfScreen();
        for (const Surveyed& item : survey.Items()) {
          const std::string& name = item.node->Owner().name;
          if (item.alpha < 0.01f || !kInTheWay.contains(name)) continue;
          const Rect covered = box.Intersection(item.VisibleRect());
          // Areas are simply added, so a spot covered by two instruments counts twice, which makes
          // the check stricter.
          if (!covered.Empty()) hidden += covered.Size().x * covered.Size().y;
        }
        // At most a fifth of the car may be covered: of a box of 100 by 60 pixels, less than 1200
        // of the 6000.
        EXPECT_LT(hidden, 0.2f * box.Size().x * box.Size().y)
            << ahead << " m ahead at " << shape.x << "x" << shape.y << " in view " << int(view);
      }
      // Switched off so that it does not stand in the picture with the car at the next distance.
      other.Owner().SetActive(false);
    }
  }
}

// From the seat, the car's own screen stays clear of the pedals on the glass at every shape.
TEST_F(Hud, TheCarsOwnScreenShowsBesideThePedalsInTheCabin) {
  StartOnEmptyRoad();
  CameraModifier::Instance()->SetCameraMode(CameraModifier::CameraMode::Interior);
  const std::string& path = PlayerVehiclesManager::Instance()->GetPlayerSelectedVehicle()->vehiclePath;
  // The pose is relative to the cabin fittings, so each corner is turned and moved twice below,
  // first by this pose and then by the fittings, before the camera projects it.
  const Pose screen = Interior::Layout(CarModel::Keep(path)->design).screen;
  const Object& fittings = *Handler().player->Find("Cabin/Fittings");
  for (const IVec2& shape : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2400, 1080)}) {
    App().screenSize = shape;
    pilot->Wait(1);
    Rect seen{Vec2(1e9f), Vec2(-1e9f)};
    for (const float x : {-0.5f, 0.5f})
      for (const float y : {-0.5f, 0.5f}) {
        const Vec3 corner = screen.position + screen.rotation * Vec3(Vec2(x, y) * Interior::kScreenSize, 0);
        const Vec2 point(Camera::Main()->WorldToScreen(fittings.Position() + fittings.Rotation() * corner));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
      }
    const Rect window{Vec2(0), Vec2(shape)};
    // Cutting the screen to the window must not change its size, which holds only when the whole
    // of it lies inside.
    EXPECT_EQ(window.Intersection(seen).Size(), seen.Size()) << "within the window at " << shape.x << "x" << shape.y;
    Survey survey;
    survey.TakeOfScreen();
    for (const Surveyed& item : survey.Items()) {
      // Only buttons that can be seen count. Other items of the interface may overlap the screen
      // without failing the test.
      if (item.alpha < 0.01f || !item.node->Owner().Get<GameButton>()) continue;
      EXPECT_FALSE(seen.Overlaps(item.VisibleRect())) << item.node->Owner().name << " at " << shape.x << "x" << shape.y;
    }
  }
}

}  // namespace
}  // namespace qv
