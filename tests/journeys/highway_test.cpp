/*
 * Plays highway runs through a scripted pilot and measures the running world: traffic, camera,
 * smoke, sound, barriers and road. Tests start a run or an empty road with helpers from
 * HighwayTest, let frames pass through the pilot, and then read the car, the player and the
 * traffic. Three of them watch the moment when the car's z falls back to below 100. Absolute
 * positions jump there, so they compare distances and ratios from one frame or window to the next,
 * and z shows that the shift did happen.
 */
#include "tests/support/game/highway_test.h"

#include "content/maps/highway_map.h"
#include "content/sounds/track.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/roads/road_pooling.h"
#include "tests/support/recording.h"
#include "tools/pilot/highway_driver.h"

namespace qv {
namespace {

constexpr auto kLanes = HighwayMap::kLaneCentres;

class HighwayJourney : public HighwayTest {
 protected:
  // Ends on a crash and at the time limit as well as on the goal, so a caller that needs the goal
  // must check it afterwards. Once the game is over, done is not called.
  bool WeaveUntil(const std::function<bool()>& done, double seconds) {
    return HighwayDriver(*pilot, {}).DriveUntil([&] { return Player().gameOver || done(); }, seconds);
  }

  // Leaves the car at a steady speed, a third of a second short of it.
  void ApproachTheShift() {
    Handler().player->SetPosition({kLanes[2], CarPosition().y, 1820});
    SendCar(kLanes[2], 110);
    Await("the last metres", [] { return CarPosition().z > QZ_GamePlayHandler::positionResetDistance - 10; });
  }
};

TEST_F(HighwayJourney, WeavesFiveKilometresThroughBelievableTwoWayTraffic) {
  float fastest = 0, meanSpeed = 0, sightings = 0, inLane = 0, crawling = 0, frames = 0;
  bool sawOncoming = false;
  // Runs as the driver's stop condition. A car counts again at each call, so the figures weigh
  // cars by how long they are about.
  const auto watchTraffic = [&] {
    ++frames;
    for (const auto& other : pilot->State().others) {
      fastest = std::max(fastest, other.kmh);
      // A running mean: speeds of 60 and then 80 give 60 / 1 = 60, then 60 + 20 / 2 = 70.
      meanSpeed += (other.kmh - meanSpeed) / ++sightings;
      inLane += std::ranges::any_of(kLanes, [&](float lane) { return std::abs(lane - other.position.x) < 0.3f; });
      crawling += other.kmh < 30;
      sawOncoming |= other.position.x < 0;
    }
    return Player().distance >= 5;
  };

  LaunchToHome();
  Random() = RandomStream(1);  // whatever the home screen has drawn from it today
  StartRun();
  WeaveUntil(watchTraffic, 300);
  ASSERT_GE(Player().distance, 5);
  EXPECT_GE(Player().nearMisses, 10);
  EXPECT_TRUE(sawOncoming);
  EXPECT_GT(sightings / frames, 10);
  EXPECT_GT(inLane / sightings, 0.9f);
  EXPECT_LT(crawling / sightings, 0.02f);
  EXPECT_GT(meanSpeed, 55);
  EXPECT_LT(fastest, 140);
}

TEST_F(HighwayJourney, TheSameSeedGivesTheSameRun) {
  const auto play = [&](uint64_t seed) {
    // The old game must be gone before the next one takes another folder and seed. The reset at
    // the end closes this game while its folder still exists.
    pilot.reset();
    TemporaryFolder fresh;
    options.engine.dataFolder = fresh.Path();
    options.engine.seed = seed;
    StartRun();
    WeaveUntil([] { return false; }, 25);
    std::vector<float> outcome{Player().score, CarPosition().x, CarPosition().z};
    for (const auto& other : pilot->State().others) outcome.push_back(other.position.z);
    pilot.reset();
    return outcome;
  };
  const auto first = play(7);
  EXPECT_EQ(play(7), first);
  // A different seed must change the outcome, or the equality above would prove nothing.
  EXPECT_NE(play(8), first);
}

TEST_F(HighwayJourney, TheWorldShiftsUnseenFromEveryCamera) {
  StartOnEmptyRoad();
  for (const auto mode : CameraModifier::cameraModeSequence) {
    SCOPED_TRACE(int(mode));
    CameraModifier::Instance()->SetCameraMode(mode);
    Handler().player->SetPosition({kLanes[2], CarPosition().y, 1860});
    SendCar(kLanes[2], 110);
    const Object& other = PutTraffic(3, 60).Owner();
    pilot->Wait(1);

    // What moves smoothly changes its step only a little from frame to frame.
    const auto sample = [&] {
      const Vec3 eye = Camera::Main()->Owner().Position();
      const float alongRoad = Handler().roadPooling->roads[0]->Position().z - eye.z;
      return Vec4(CarPosition().z - eye.z, other.Position().z - eye.z, alongRoad, Player().distance * 1000);
    };
    Vec4 before = sample();
    pilot->Frames();
    Vec4 last = sample();
    // The shift must still lie ahead here, and the check after the loop shows that it came within
    // the 30 frames.
    ASSERT_GT(CarPosition().z, 1800);
    for (int frame = 0; frame < 30; ++frame) {
      pilot->Frames();
      const Vec4 now = sample();
      // The change between two steps: readings of 10, 10.5 and 11 give 0.5 - 0.5 = 0, while a
      // camera left behind by the shift would give well over a thousand metres.
      Vec4 jolt = (now - last) - (last - before);
      // Takes off the nearest whole number of pieces, so a jump of one piece forward or back
      // counts as no jolt.
      jolt.z = std::remainder(jolt.z, HighwayMap::kPieceLength);  // a piece may be recycled
      for (int i = 0; i < 4; ++i) ASSERT_LT(std::abs(jolt[i]), 0.02f) << "measure " << i << " in frame " << frame;
      before = std::exchange(last, now);
    }
    EXPECT_LT(CarPosition().z, 100);
  }
}

TEST_F(HighwayJourney, SmokeStaysWhereItHangsThroughTheWorldsShift) {
  StartOnEmptyRoad();
  ApproachTheShift();
  auto& smoke = Scenes::Active().Add("Smoke").Add<ParticleSystem>();
  // Taken at once after the system is added, while its drawable is still the last in the roster.
  const Drawable& drawn = *Roster<Drawable>::Members().back();
  smoke.Emit({.position = CarPosition() + 40.f * kForward, .lifetime = 5});

  const auto ahead = [&] { return drawn.BoundsIn(Camera::Main()->ViewAt({16, 9})).Centre().z; };
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ahead();
    pilot->Frames();
    // Smoke that hangs still draws nearer by the car's own step, which at 110 km/h is 30.6 m times
    // the frame's length in seconds.
    ASSERT_NEAR(before - ahead(), Car().speed / kKmhPerMetreSecond * Pilot::kFrame, 0.05f) << "frame " << frame;
  }
  EXPECT_LT(CarPosition().z, 100);
}

TEST_F(HighwayJourney, SoundKeepsItsLevelAndPitchThroughTheWorldsShift) {
  constexpr float kTone = 6000;  // Hz: above the engine
  constexpr double kWindow = 0.05;
  StartOnEmptyRoad();
  ApproachTheShift();
  auto& tone = PutTraffic(3, 40).Owner().Add<AudioSource>();
  tone.clip = Track::Loop(1, 0.1f, [](Track& track) { track.Drone(kTone, {{1, 1}}); });
  tone.loop = true;
  tone.spatialBlend = 1;
  tone.minDistance = 40;
  tone.Play();
  Audio::StartRecording();
  // The shift is about 0.33 s away, so these 0.15 s are heard before it and the following 0.6 s
  // take it in.
  pilot->Wait(0.15);
  ASSERT_GT(CarPosition().z, 1800);
  pilot->Wait(0.6);
  ASSERT_LT(CarPosition().z, 100);
  const Recording heard(Audio::StopRecording());

  // The pitch and level of the car that is being overtaken, and the level of all else.
  const auto listenAt = [&](double time) {
    const Recording window = heard.Between(time, time + kWindow);
    const float pitch = window.StrongestBetween(kTone, 1.2f * kTone);
    return Vec3(pitch, window.AmplitudeAt(pitch), window.Rms());
  };
  EXPECT_GT(listenAt(0.15).x, 1.02f * kTone) << "it is drawing near";
  for (double time = 0.15; time < 0.6; time += kWindow) {
    // Neighbouring windows are compared, so a gradual change as the cars close in passes and a
    // sudden one fails.
    const Vec3 change = listenAt(time + kWindow) / listenAt(time);
    EXPECT_NEAR(change.x, 1, 0.005f) << time;
    EXPECT_NEAR(change.y, 1, 0.2f) << time;
    EXPECT_NEAR(change.z, 1, 0.2f) << time;
  }
}

TEST_F(HighwayJourney, AtFiveHundredItMeetsOncomingTrafficWhereverTheStepsFall) {
  // 500 km/h is about 139 m a second, over 2 m in a sixtieth of a second. Gaps 0.7 m apart make
  // the cars meet at different points within a step.
  for (const float gap : {100.f, 100.7f, 101.4f, 102.1f, 102.8f}) {
    StartOnEmptyRoad();
    const Object& oncoming = PutTraffic(1, gap + 30).Owner();
    pilot->Wait(2);
    SendCar(kLanes[1], 500);
    pilot->Wait(0.2);
    ASSERT_GT(Car().speed, 480);
    ASSERT_TRUE(pilot->WaitUntil([] { return Player().gameOver; }, 2)) << gap;
    pilot->Wait(0.1);
    EXPECT_LT(CarPosition().z, oncoming.Position().z) << gap;
  }
}

TEST_F(HighwayJourney, AtFiveHundredTheBarriersHoldAndEndNothing) {
  StartOnEmptyRoad();
  for (const float yaw : {-35.f, -8.f, 8.f, 35.f}) {
    Car().Transport({0, 0.05f, CarPosition().z}, Euler(0, yaw, 0));
    Car().rigid->SetVelocity(Car().Owner().Forward() * 500.f / kKmhPerMetreSecond);
    EXPECT_FALSE(pilot->WaitUntil([] { return std::abs(CarPosition().x) > HighwayMap::kBarrierFace; }, 3)) << yaw;
  }
  EXPECT_FALSE(Player().gameOver);
}

TEST_F(HighwayJourney, EveryMapLaysAnUnbrokenRoadUnderTheCar) {
  LaunchToHome();
  for (const HighwayMap& map : HighwayMap::All()) {
    SCOPED_TRACE(map.sceneName);
    LoadScene(map.buildIndex);
    Await("the start", [] { return Handler().gameStarted; });
    EXPECT_EQ(Car().lowBeamHeadLightsOn, map.night);
    Handler().DisableTrafficVehicles();
    WeaveUntil([] { return Player().distance > 0.5f; }, 30);
    EXPECT_TRUE(Car().isGrounded);

    std::vector<float> starts;
    for (const auto& road : Handler().roadPooling->roads) starts.push_back(road->Position().z);
    std::ranges::sort(starts);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], HighwayMap::kPieceLength, 0.01f);
    // The car must be one to two pieces beyond the rearmost start, which leaves at least one whole
    // piece behind it.
    EXPECT_NEAR(CarPosition().z - starts[0], 1.5f * HighwayMap::kPieceLength, 0.5f * HighwayMap::kPieceLength);
    EXPECT_FLOAT_EQ(Handler().roadPooling->RoadClosedSign->Position().z, starts[0] + 50);
  }
}

}  // namespace
}  // namespace qv
