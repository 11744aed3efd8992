/*
 * Mounts cars on a bench, holds them at chosen revs or speeds and judges their sound, mostly from
 * recordings. A test mounts a car first, then sets the pedal, revs or camera, and then listens or
 * reads the audio sources. Both helpers work on the car mounted last, through the bench's car
 * member. Loops are checked from their samples alone, with no car at all.
 */
#include "engine/audio/audio.h"
#include "packages/vehicle/vehicle_audio.h"
#include "tests/support/game/test_bench.h"
#include "tests/support/recording.h"
#include "vehicle_fx/sound/motorvoice.h"
#include "vehicle_fx/sound/passing_whoosh.h"
#include "vehicle_fx/sound/voltwhirr.h"

namespace qv {
namespace {

using Dunmarrow::Motorvoice;

class EngineSoundTest : public TestBench {
 protected:
  // Returns the first Motorvoice found below the car, which the tests use as the exterior one. The
  // reference lives no longer than the car.
  Motorvoice& MountEngine(EngineKind kind, Vec3 position = {}) {
    Mount([&](CarController& fitted) { AddEngineSounds(fitted, {.kind = kind, .valves = true}); }, position);
    return *car->Owner().GetInChildren<Motorvoice>();
  }

  // Runs a second before recording, so that the sound settles after a change of revs, pedal or
  // camera. The default call therefore moves the game on by 1 + 0.15 + 0.5 = 1.65 seconds, and
  // only the last half second is judged.
  Recording Listen(double seconds = 0.5) {
    constexpr double kFadeIn = 0.15;
    Run(1);
    Audio::StartRecording();
    Run(kFadeIn + seconds);
    return Recording(Audio::StopRecording()).Between(kFadeIn, kFadeIn + seconds);
  }
};

TEST_F(EngineSoundTest, EveryEngineFiresAtItsRevsWithNoHoleBetweenLayers) {
  // A four-stroke cylinder fires every second turn, so four cylinders give two firings a turn. At
  // 6000 rpm that is 2 * 6000 / 60 = 200 Hz, the note looked for below.
  const std::pair<EngineKind, float> firingsPerTurn[] = {
      {EngineKind::Four, 2}, {EngineKind::Six, 3}, {EngineKind::V8, 4}, {EngineKind::HighRevving, 5}};
  for (const auto& [kind, firings] : firingsPerTurn) {
    MountEngine(kind);
    car->throttleInput = 1;
    float lastLevel = 0;
    // Fourteen steps, from 0.16 to about 0.94, close enough together to land in the crossfades as
    // well as on the layers.
    for (float revs = 0.16f; revs < 0.96f; revs += 0.06f) {
      SCOPED_TRACE(fmt::format("engine {} at {}", int(kind), revs));
      SetRevs(revs);
      const Recording heard = Listen();
      const float note = firings * car->engineRPM / 60;
      // Either the firing note or its octave may carry the sound, so the two are added before they
      // are held against the whole level.
      EXPECT_GT(heard.AmplitudeAt(note) + heard.AmplitudeAt(2 * note), 0.25f * heard.Rms());
      // A gap between two layers would show as a sudden drop, so each step must keep 65% of the
      // level before it. The first step has only the floor of 0.03 to pass, as lastLevel starts at
      // zero.
      EXPECT_GT(heard.Rms(), std::max(0.03f, 0.65f * lastLevel));
      lastLevel = heard.Rms();
    }
    // The next engine has to be heard alone.
    car->Owner().Destroy();
  }
}

TEST_F(EngineSoundTest, NoLoopClicksWhereItJoins) {
  std::vector<std::shared_ptr<AudioClip>> loops;
  for (const char* name :
       {"TrafficEngine", "LargeTrafficEngine", "LorryEngine", "Horn", "Nitro", "WindInside", "GearWhine"}) {
    loops.push_back(SoundNamed(name));
  }
  for (const Seat seat : {Seat::Outside, Seat::Inside}) {
    for (const EngineKind kind : {EngineKind::Four, EngineKind::Six, EngineKind::V8, EngineKind::HighRevving}) {
      const EngineClips& clips = EngineClips::Of(kind, seat);
      loops.insert(loops.end(),
                   {clips.idle.on, clips.low.on, clips.medium.off, clips.high.on, clips.rasp.on, clips.limiter});
    }
    for (const LoadClips& layer : MotorClips::Of(seat).layers) loops.push_back(layer.on);
  }
  for (size_t i = 0; i < loops.size(); ++i) {
    const auto samples = loops[i]->Samples();
    // The jump from the last sample back to the first may be as large as the steepest step inside
    // the loop, but no larger; beyond that it would stand out as a click.
    EXPECT_LE(std::abs(samples.front() - samples.back()), Recording(samples).LargestStep()) << "loop " << i;
  }
}

// A loop that fades at its ends stutters once a turn while it is held, though its samples meet.
TEST_F(EngineSoundTest, NoLoopSinksWhereItJoins) {
  std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> loops;
  for (const char* name : {"Horn", "LorryHorn", "GearWhine", "ReverseWhine", "Nitro", "TyreSqueal", "Scrape",
                           "WindOutside", "WindInside", "TrafficEngine", "LorryEngine"}) {
    loops.emplace_back(name, SoundNamed(name));
  }
  for (const Seat seat : {Seat::Outside, Seat::Inside}) {
    for (const EngineKind kind : {EngineKind::Four, EngineKind::V8}) {
      const EngineClips& clips = EngineClips::Of(kind, seat);
      loops.emplace_back(fmt::format("engine {} medium", int(kind)), clips.medium.on);
      loops.emplace_back(fmt::format("engine {} intake", int(kind)), clips.intake.off);
    }
    const MotorClips& motor = MotorClips::Of(seat);
    loops.insert(loops.end(),
                 {{"motor", motor.layers[1].on}, {"inverter", motor.inverter.on}, {"motor idle", motor.idle}});
  }
  constexpr double kWindow = 0.004;
  for (const auto& [name, clip] : loops) {
    const auto samples = clip->Samples();
    std::vector<float> held(samples.begin(), samples.end());
    // With two copies end to end, the join lies in the middle of the recording and a window can
    // straddle it.
    held.insert(held.end(), samples.begin(), samples.end());
    const Recording twice(held);
    const double join = clip->Seconds();
    float quietest = 1;
    // Slides a 4 ms window along the first copy in steps of 1 ms. The bounds keep it clear of the
    // first and last 4 ms, so a fade at the ends cannot lower the very level that the join is
    // compared with.
    for (double at = kWindow; at < join - 2 * kWindow; at += kWindow / 4) {
      quietest = std::min(quietest, twice.Between(at, at + kWindow).Rms());
    }
    // This window takes 2 ms from each side of the join. Comparing it with the quietest window,
    // not the average, lets a loop that pulses by nature pass.
    EXPECT_GT(twice.Between(join - kWindow / 2, join + kWindow / 2).Rms(), 0.8f * quietest) << name;
  }
}

TEST_F(EngineSoundTest, LoadAndTheCabinChangeTheSoundAndAStoppedEngineIsSilent) {
  const Motorvoice& exterior = MountEngine(EngineKind::Six);
  SetRevs(0.7f);
  const Recording coasting = Listen();
  car->throttleInput = 1;
  const Recording pulling = Listen();
  EXPECT_GT(pulling.Rms(), 1.3f * coasting.Rms());
  EXPECT_GT(pulling.Brightness(), 1.1f * coasting.Brightness());

  camera->cameraMode = CarCamera::CameraMode::FPS;
  const Recording inside = Listen();
  // The cabin view swaps one set of sources for the other, so the exterior voice must be off and
  // not merely quiet.
  EXPECT_FALSE(exterior.IsActiveAndEnabled());
  EXPECT_GT(inside.Rms(), 0.5f * pulling.Rms());
  EXPECT_LT(inside.Brightness(), 0.8f * pulling.Brightness());

  camera->cameraMode = CarCamera::CameraMode::TOP;
  car->KillEngine();
  EXPECT_LT(Listen().Peak(), 0.001f);
  // The exterior voice is active again here, which shows that the silence comes from the stopped
  // engine and not from a disabled object.
  EXPECT_TRUE(exterior.IsActiveAndEnabled());
}

TEST_F(EngineSoundTest, InTheCabinOnlyThePlayersOwnCarIsHeardFromInside) {
  // Relies on the path "Engine Sounds/Interior", which combustion and motor cars must both have.
  const auto fromInside = [](const CarController& car) {
    return car.Owner().Find("Engine Sounds/Interior")->ActiveSelf();
  };
  const std::function<void(CarController&)> engines[] = {[](CarController& car) { AddEngineSounds(car, {}); },
                                                         AddMotorSounds};
  for (const auto& fit : engines) {
    CarController& player = Mount(fit);
    // Both cars carry the same fittings, so registration is what tells the player's car from the
    // other.
    VehicleScene::Instance().RegisterPlayer(player);
    const CarController& other = Mount(fit, {4, 0, 0});
    camera->cameraMode = CarCamera::CameraMode::FPS;
    Frames(2);
    EXPECT_TRUE(fromInside(player));
    EXPECT_FALSE(fromInside(other));
    camera->cameraMode = CarCamera::CameraMode::TPS;
    Frames(2);
    EXPECT_FALSE(fromInside(player));
    player.Owner().Destroy();
    other.Owner().Destroy();
    Frames();
  }
}

TEST_F(EngineSoundTest, TheLimiterPushesTheLayersBackButNotAtSustainedRevs) {
  const Motorvoice& sound = MountEngine(EngineKind::Four);
  const auto highLayerAt = [&](float revs) {
    SetRevs(revs);
    // Two seconds let the volume come to rest before it is read.
    Run(2);
    return sound.SourcesOf(Motorvoice::VeryHigh).on.Get()->volume;
  };
  car->throttleInput = 1;
  EXPECT_NEAR(highLayerAt(0.96f), 1, 0.03f);
  EXPECT_NEAR(highLayerAt(1), 1.f / 3, 0.01f);
}

TEST_F(EngineSoundTest, ThePedalCountsAsPressedOnlyWhenItDrives) {
  // The threshold belongs to the pressed side: 0.009 does not count and 0.01 does. In reverse the
  // pedal is negative, so -0.5 with direction -1 counts as pressed, and a gear change cancels it
  // either way.
  const struct {
    float throttle;
    int direction;
    bool shifting, pressed;
  } cases[] = {{0.009f, 1, false, false}, {0.01f, 1, false, true},  {1, 1, true, false},
               {-0.5f, -1, false, true},  {-0.5f, -1, true, false}, {0, -1, false, false}};

  const Motorvoice& sound = MountEngine(EngineKind::Four);
  for (const auto& [throttle, direction, shifting, pressed] : cases) {
    car->throttleInput = throttle;
    car->direction = direction;
    car->changingGear = shifting;
    Frames();
    EXPECT_EQ(sound.gasPedalPressing, pressed) << throttle;
    EXPECT_EQ(sound.isReversing, direction < 0);
  }
}

TEST_F(EngineSoundTest, NoDistanceAndNoTopSpeedLeaveTheMixSound) {
  const Motorvoice& sound = MountEngine(EngineKind::V8);
  // Puts the distance from camera to engine at zero, and the next line does the same to the top
  // speed; a division by either would give an infinite or undefined volume or pitch.
  camera->Owner().SetPosition(sound.Owner().Position());
  car->maxspeed = 0;
  SetRevs(0.5f);
  const Recording heard = Listen();
  EXPECT_GT(heard.Rms(), 0.02f);
  EXPECT_LT(heard.Peak(), 0.9f);
  for (const AudioSource* source : car->Owner().GetAllInChildren<AudioSource>()) {
    // One check covers both values, since a sum with an infinite or undefined term is never
    // finite.
    EXPECT_TRUE(std::isfinite(source->volume + source->pitch));
  }
}

TEST_F(EngineSoundTest, FifteenCarsCloseByDoNotClipAndOnlyThePlayersUsesItsGroup) {
  for (int i = 0; i < 15; ++i) {
    // Lays out three rows of five: car 7 stands at x = 3 * (2 - 2) = 0 and z = 5 * (1 - 2) = -5.
    // The kinds take turns, and the revs below differ for each car, so that the voices do not
    // simply add up in step.
    const Motorvoice& sound = MountEngine(EngineKind(i % 4), {3 * (i % 5 - 2), 0, 5 * (i / 5 - 2)});
    if (i == 0) VehicleScene::Instance().RegisterPlayer(*car);
    car->throttleInput = 1;
    SetRevs(0.5f + 0.03f * float(i));
    Frames(8);
    EXPECT_EQ(sound.SourcesOf(Motorvoice::Med).on.Get()->output->name, i == 0 ? "PlayerEngine" : "OpponentEngine");
  }
  const Recording heard = Listen(2);
  EXPECT_GT(heard.Rms(), 0.1f);
  EXPECT_LT(heard.Peak(), 0.99f);
}

TEST_F(EngineSoundTest, AMotorSingsWithTheSpeedAndRestsOutOfEarshot) {
  Mount(AddMotorSounds);
  car->throttleInput = 1;
  for (const float share : {0.4f, 0.6f, 0.9f}) {
    car->speed = share * car->maxspeed;
    const Recording heard = Listen();
    // The note has four cycles a turn and the motor's revs follow the road speed: at 0.6 of top
    // speed it is 4 * 0.6 * kTopRpm / 60. The search spans 20% to either side, but the peak must
    // lie within 3%.
    const float poles = 4 * share * MotorClips::kTopRpm / 60;
    EXPECT_NEAR(heard.StrongestBetween(0.8f * poles, 1.2f * poles), poles, 0.03f * poles);
  }
  car->Owner().SetPosition({0, 0, 200});
  Frames(2);
  EXPECT_TRUE(car->Owner().GetInChildren<Dunmarrow::Voltwhirr>()->SourcesOf(2).on.Get()->IsPaused());
}

TEST_F(EngineSoundTest, OnlyAFastAndClosePassWhooshes) {
  const auto whooshes = [&](float sideways, float metresASecond) {
    Object& other = Build([](Object& root) {
      root.Add<PassingWhoosh>().source = NewAudioSource(root, "Whoosh", {SoundNamed("Whoosh")});
    });
    bool heard = false;
    // The object is moved by hand, one frame's distance at a time. At 40 metres a second the 40
    // metres take about one second, and at 6 nearly seven.
    for (float z = 20; z > -20; z -= metresASecond * float(kFrame)) {
      other.SetPosition({sideways, 0, z});
      Frames();
      // Sampled after every frame, because a whoosh may be over before the pass is.
      heard |= other.GetInChildren<AudioSource>()->IsPlaying();
    }
    return heard;
  };
  EXPECT_TRUE(whooshes(3, 40));
  EXPECT_FALSE(whooshes(3, 6));
  EXPECT_FALSE(whooshes(12, 40));
}

}  // namespace
}  // namespace qv
