/*
 * Drives real runs on the highway map and checks the rules that decide them: which stored mode is
 * loaded, what a crash costs, how near misses, speed and the wrong side are counted, and how
 * traffic cars change lanes, queue and return after a wreck. The usual path is to clear the road
 * with StartOnEmptyRoad, put traffic in a lane at a distance ahead, send the player's car off at a
 * speed, wait in game time and read the totals kept by the player. Deaths are gathered from an
 * event, and the count runs on when one test starts several runs.
 */
#include <fmt/format.h>

#include <set>

#include "app/common_variables.h"
#include "content/maps/highway_map.h"
#include "engine/render/light.h"
#include "engine/store/prefs.h"
#include "tests/support/game/highway_test.h"

namespace qv {
namespace {

constexpr auto kLanes = HighwayMap::kLaneCentres;

class RunRules : public HighwayTest {
 protected:
  void SetUp() override {
    QZ_PlayerHandler::OnPlayerDied.Subscribe(watcher, [this](QZ_PlayerHandler&) { ++deaths; });
  }

  // Puts a car 30 ahead in lane 2 and sends the player up the same lane at 130 km/h, so the two
  // must meet. It returns once the victim is immobilized, which means callers start from a crash
  // that has already been counted.
  QZ_TrafficCar& CrashIntoTraffic() {
    QZ_TrafficCar& victim = PutTraffic(2, 30);
    SendCar(kLanes[2], 130);
    Await("the crash", [&] { return victim.immobilized; });
    return victim;
  }

  Trackable watcher;
  int deaths = 0;
};

TEST_F(RunRules, StoredModesAreTakenOnlyWhenTheyNameOne) {
  struct Case {
    int storedMode, storedTraffic;
    Mode mode;
    TrafficMode traffic;
  };

  LaunchToHome();
  // Stored traffic 1 and 2 must both load as OneWay while 0 loads as TwoWay, so the expected
  // values do not follow the stored number one to one.
  for (const Case& c :
       {Case{0, 0, Mode::TimeAttack, TrafficMode::TwoWay}, Case{2, 1, Mode::FreeMode, TrafficMode::OneWay},
        Case{3, 2, Mode::Endless, TrafficMode::OneWay}}) {
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, c.storedMode);
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, c.storedTraffic);
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_SELECTED_CAR_ID, 9999);  // and so is the car
    LoadScene(kScene);
    EXPECT_EQ(Handler().mode, c.mode);
    EXPECT_EQ(Handler().trafficMode, c.traffic);
    EXPECT_TRUE(pilot->State().car);
  }
}

TEST_F(RunRules, ACrashEndsOnlyAnEndlessRun) {
  // Endless has to stay last. The death count is never reset here, so it must still be 0 for the
  // three modes before it, and the resume below needs a run that has ended.
  for (const Mode mode : {Mode::TimeAttack, Mode::FreeMode, Mode::Bomb, Mode::Endless}) {
    SCOPED_TRACE(int(mode));
    StartOnEmptyRoad(mode);
    CrashIntoTraffic();
    pilot->Wait(0.2);
    EXPECT_EQ(deaths, mode == Mode::Endless);
    EXPECT_EQ(Car().canControl, mode != Mode::Endless);
    // Full health is 100, so the crash must cost the bomb more than 5 points, and in the other
    // modes it must leave the health alone.
    EXPECT_EQ(Player().bombHealth < 95, mode == Mode::Bomb);
  }

  const float score = Player().score;
  // Resuming clears the road, gives control back and keeps the score, which may grow but not
  // shrink.
  Player().ResumeGame();
  EXPECT_TRUE(pilot->State().others.empty());
  pilot->Wait(2);
  EXPECT_TRUE(Car().canControl && Car().isGrounded && !Player().gameOver);
  EXPECT_GE(Player().score, score);
}

TEST_F(RunRules, NearMissesChainIntoCombosAndNeedSpeed) {
  std::vector<std::pair<int, QZ_PlayerHandler::Side>> earned;
  QZ_PlayerHandler::OnNearMiss.Subscribe(
      watcher, [&](QZ_PlayerHandler&, int points, auto side) { earned.emplace_back(points, side); });
  StartOnEmptyRoad(Mode::Endless, TrafficMode::OneWay);
  // The stream draws each car's pace, whatever else has drawn from it: this one lets the first car be overtaken by a
  // player who coasts from 75 km/h, as most draws would not.
  Random() = RandomStream(3);
  const auto pass = [&](int lane, float ahead, float kmh) {
    Object& other = PutTraffic(lane, ahead).Owner();
    // Steers 0.9 off the middle of lane 2 towards the lane of the other car, to the right for lane
    // 3 and to the left for lane 1, so that the pass is a close one.
    SendCar(kLanes[2] + 0.9f * float(lane - 2), kmh);
    Await("the pass", [&] { return CarPosition().z > other.Position().z + 8; });
    other.SetActive(false);
  };

  pass(3, 8, 75);
  EXPECT_TRUE(earned.empty());
  for (const int lane : {3, 1, 3, 1}) pass(lane, 12, 160);
  using enum QZ_PlayerHandler::Side;
  // From the second pass on, the points fit 100 times the combo divided by 1.5 and cut to a whole
  // number: 200 / 1.5 gives 133, 300 / 1.5 gives 200 and 400 / 1.5 gives 266. The first pass earns
  // a plain 100.
  EXPECT_EQ(earned, (decltype(earned){{100, Right}, {133, Left}, {200, Right}, {266, Left}}));
  // A little over two seconds without a pass drops the chain, but the longest one, 4, stays on
  // record.
  pilot->Wait(2.1);
  EXPECT_EQ(Player().combo, 0);
  EXPECT_EQ(Player().maxCombo, 4);
}

TEST_F(RunRules, EveryCarPassedInTheNextLaneIsANearMissAndNoneTwoLanesAway) {
  // The narrowest of the cars and the widest, each from the middle of its lane, past one of each kind of traffic.
  for (const int carId : {0, 11}) {
    SCOPED_TRACE(carId);
    if (!pilot) LaunchToHome();
    Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::USER_SELECTED_CAR_ID, carId);
    Prefs::SetBool(fmt::format("{}{}", COMMON_VARIABLES::PREFERENCES::UNLOCKED_CAR, carId), true);
    StartOnEmptyRoad(Mode::Endless, TrafficMode::OneWay);
    std::set<std::string> kinds;
    for (QZ_TrafficCar* other : Traffic()._trafficCars) {
      const std::string& name = other->Owner().name;
      // The name up to its last space is taken as the kind, and a kind that is already in the set
      // is skipped, so each is tried once per player car.
      if (!kinds.insert(name.substr(0, name.rfind(' '))).second) continue;
      for (const int lane : {1, 3, 0}) {
        const int before = Player().nearMisses;
        Traffic().Place(*other, lane, CarPosition().z + 12);
        SendCar(kLanes[2], 150);
        Await("the pass", [&] { return CarPosition().z > other->Owner().Position().z + 8; });
        other->Owner().SetActive(false);
        // The bool stands for a count of 1 or 0: lanes 1 and 3 border lane 2 and must add exactly
        // one near miss, lane 0 must add none.
        EXPECT_EQ(Player().nearMisses - before, lane != 0) << name << " in lane " << lane;
      }
    }
    EXPECT_EQ(kinds.size(), 9);
  }
}

TEST_F(RunRules, SpeedScoresAndTheWrongSideIsTimed) {
  StartOnEmptyRoad();
  SendCar(kLanes[1], 150);
  pilot->Wait(1);
  // One second at 150 km/h is worth 150 * 0.05 = 7.5 points.
  EXPECT_NEAR(Player().score, 150 * 0.05f, 0.5f);
  EXPECT_NEAR(Player().highSpeedCurrent, 1, 0.05f);
  EXPECT_NEAR(Player().opposideDirectionCurrent, 1, 0.05f);
  SendCar(kLanes[2], 60);
  pilot->Wait(0.5);
  // Slower and back on its own side, the car loses both running times at once, while the total
  // keeps the second already earned.
  EXPECT_EQ(Player().highSpeedCurrent + Player().opposideDirectionCurrent, 0);
  EXPECT_NEAR(Player().opposideDirectionTotal, 1, 0.05f);
}

TEST_F(RunRules, TimeAndTheBombEachEndARunOnce) {
  StartOnEmptyRoad(Mode::TimeAttack);
  // The clock runs out almost at once and the wait goes on for many frames after that, so a clock
  // below zero or a second death would show.
  Player().timeLeft = 0.01f;
  pilot->Wait(0.5);
  EXPECT_EQ(Player().timeLeft, 0);
  EXPECT_EQ(deaths, 1);

  StartOnEmptyRoad(Mode::Bomb);
  pilot->Wait(1);
  EXPECT_EQ(Player().bombHealth, 100);
  // Reaching 100 km/h arms the bomb. Without this step the 70 km/h below would not hurt, as the
  // untouched 100 above shows for a run that has just begun.
  SendCar(kLanes[2], 100);
  pilot->Wait(0.1);
  SendCar(kLanes[2], 70);
  pilot->Wait(2);
  // Two seconds at about 10 points a second take 100 down to 80.
  EXPECT_NEAR(Player().bombHealth, 80, 1);
  Await("the bang", [] { return Player().gameOver; });
  EXPECT_TRUE(std::ranges::any_of(Scenes::Active().Roots(), [](Object* root) { return root->name == "Explosion"; }));
  EXPECT_EQ(deaths, 2);
}

TEST_F(RunRules, ACarThatStopsIsPutBackOnce) {
  StartOnEmptyRoad();
  const float z = CarPosition().z;
  SendCar(kLanes[3], 0);
  pilot->Wait(0.1);
  // The car is put back in the middle of the road, about 12 further on, and already rolling at 72
  // km/h, which is 20 m/s.
  EXPECT_NEAR(CarPosition().x, 0, 0.01f);
  EXPECT_NEAR(CarPosition().z, z + 12, 1);
  EXPECT_NEAR(Car().speed, 72, 3);
}

using TrafficRules = RunRules;

TEST_F(TrafficRules, TheHornMovesTheCarAheadOverWithItsSignalOn) {
  StartOnEmptyRoad();
  SendCar(kLanes[2], 40);
  QZ_TrafficCar& ahead = PutTraffic(2, 40);
  // Asking from 11 behind the player makes the gap 40 + 11 = 51, which is too far. The key press
  // below asks from the player's own place and is heard.
  Traffic().ChangeTheFrontCarLane(CarPosition() - kForward * 11.f);
  EXPECT_EQ(ahead.changingLines, QZ_TrafficCar::ChangingLines::Straight) << "out of earshot";

  pilot->Press(Key::H);
  bool left = false, right = false;
  // The condition also collects the signals. It adds up what was lit over all the polls, because a
  // single look could find the lamp dark.
  Await("the lane change", [&] {
    for (const auto& light : ahead.signalLights) {
      (light->Owner().LocalPosition().x < 0 ? left : right) |= light->intensity > 0;
    }
    return ahead.currentLine == 3;
  });
  EXPECT_TRUE(right && !left);
  pilot->Wait(2);
  EXPECT_NEAR(ahead.Owner().Position().x, kLanes[3], 0.25f);
  EXPECT_FALSE(ahead.CanTurnRight());
}

TEST_F(TrafficRules, ACarWaitsForItsNeighbourAndKeepsItsDistance) {
  StartOnEmptyRoad(Mode::FreeMode);
  QZ_TrafficCar& turning = PutTraffic(2, 200);
  PutTraffic(3, 200);
  turning.changingLines = QZ_TrafficCar::ChangingLines::Right;
  EXPECT_FALSE(turning.CanTurnLeft()) << "into the oncoming traffic";

  QZ_TrafficCar& parked = PutTraffic(0, 250);
  // With its driving component off the car stands still but remains in the way. Lane 0 runs
  // towards the player, so the follower at 310 comes down on the one at 250.
  parked.SetEnabled(false);
  const QZ_TrafficCar& follower = PutTraffic(0, 310);
  pilot->Wait(1);
  EXPECT_FLOAT_EQ(turning.Owner().Position().x, kLanes[2]);
  pilot->Wait(12);
  EXPECT_FALSE(follower.immobilized);
  // The gap starts at 60 and must settle between 7 and 23.
  EXPECT_NEAR(follower.Owner().Position().z - parked.Owner().Position().z, 15, 8);
}

TEST_F(TrafficRules, TwoCarsDoNotMeetInTheLaneBetweenThem) {
  StartOnEmptyRoad(Mode::FreeMode, TrafficMode::OneWay);
  QZ_TrafficCar& left = PutTraffic(0, 200);
  QZ_TrafficCar& right = PutTraffic(2, 200);
  left.changingLines = QZ_TrafficCar::ChangingLines::Right;
  right.changingLines = QZ_TrafficCar::ChangingLines::Left;
  pilot->Wait(1);
  // The two bools must differ: exactly one of the cars has set off for lane 1 and the other waits.
  // Which one goes first is left open.
  EXPECT_NE(left.Owner().Position().x > kLanes[0] + 0.01f, right.Owner().Position().x < kLanes[2] - 0.01f);
}

TEST_F(TrafficRules, AWreckLeavesTheRoadAndComesBackWhole) {
  StartOnEmptyRoad(Mode::FreeMode);
  QZ_TrafficCar& wreck = CrashIntoTraffic();
  SendCar(kLanes[0], 120);
  // The wreck stays visible for a while but can no longer be hit. It is still there at 3.2 seconds
  // and gone by 3.6.
  pilot->Wait(3.2);
  EXPECT_TRUE(wreck.Owner().ActiveSelf());
  EXPECT_FALSE(wreck.Owner().Get<Body>()->detectsCollisions);
  pilot->Wait(0.4);
  EXPECT_FALSE(wreck.Owner().ActiveSelf());

  Traffic().animateNow = true;
  Await(
      "its return", [&] { return wreck.Owner().ActiveSelf(); }, 60);
  EXPECT_FALSE(wreck.immobilized);
  // It has to come back well ahead, between 99 and 301 in front of the player.
  EXPECT_NEAR(wreck.Owner().Position().z - CarPosition().z, 200, 101);
}

}  // namespace
}  // namespace qv
