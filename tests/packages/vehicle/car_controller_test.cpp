#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "packages/vehicle/car_lamp.h"
#include "packages/vehicle/vehicle_settings.h"
#include "tests/support/test_track.h"

namespace qv {
namespace {

class CarTest : public TestTrack {
 protected:
  // The clips are registered before the car is made, with a fill function that leaves the samples
  // alone.
  CarTest() {
    const VehicleSettings& settings = VehicleSettings::Instance();
    for (const std::string& path : {settings.engineClip, settings.hornClip, settings.squealClip, settings.scrapeClip,
                                    settings.nitroClip, settings.crashClips.back()}) {
      Resources::Add<AudioClip>(path, [] { return std::make_shared<AudioClip>(1, [](std::span<float>) {}); });
    }
    TakeWheel(PlainCar());
  }

  // The name must belong to an object under the car, since what Find returns is used as it is.
  bool Heard(std::string_view name) const { return car->Owner().Find(name)->Get<AudioSource>()->IsPlaying(); }

  int Particles(std::string_view name) const { return car->Owner().Find(name)->Get<ParticleSystem>()->LiveCount(); }

  KVS_Inputs& screen = VehicleScene::Instance().mobileInputs;
};

TEST_F(CarTest, KeysAndTheScreenDriveTogetherAndTheBrakeReversesFromRest) {
  // Stays pressed through the whole test, so S has to overrule it, and the car drives off again
  // when S is released.
  screen.throttleInput = 1;
  Hold(Key::A);
  Run(1.5);
  EXPECT_LT(Yaw(), -20);
  Release(Key::A);

  Hold(Key::S);
  ASSERT_TRUE(RunUntil([&] { return car->direction < 0; }, 3));
  // The direction may change only near rest, not while the car still rolls forward.
  EXPECT_LT(car->speed, 1);
  Run(8);
  EXPECT_EQ(car->throttleInput, 1);
  EXPECT_NEAR(glm::dot(Velocity(), car->Owner().Forward()) * kKmhPerMetreSecond, -45, 2);
  const float yaw = Yaw();
  Hold(Key::D);
  Run(1);
  // Going backwards, steering to the right swings the nose to the left.
  EXPECT_LT(DeltaAngle(yaw, Yaw()), -10);
  Release(Key::D);

  Release(Key::S);
  Run(4);
  EXPECT_GT(glm::dot(Velocity(), car->Owner().Forward()), 5);

  car->canControl = false;
  EXPECT_TRUE(RunUntil([&] { return car->speed < 0.1f; }, 5));
  Run(2);
  EXPECT_LT(car->speed, 0.1f);
}

TEST_F(CarTest, TheAutomaticNeverHuntsAndTheManualWaitsToBeTold) {
  Hold(Key::Up);
  int gear = 0;
  // Gives the change of gear since the last reading and stores the new gear. A least value of 0
  // over the run therefore means no downshift, and a greatest value of 0 means no upshift.
  const auto change = [&] { return float(car->currentGear - std::exchange(gear, car->currentGear)); };
  EXPECT_GE(RangeOver(40, change).x, 0);
  EXPECT_EQ(gear, 4);
  Release(Key::Up);
  Hold(Key::Space);
  EXPECT_LE(RangeOver(15, change).y, 0);
  EXPECT_EQ(gear, 0);
  EXPECT_NEAR(car->engineRPM, car->minEngineRPM, 10);

  VehicleSettings::Instance().useAutomaticGear = false;
  RollAt(0);
  Hold(Key::Up);
  Run(6);
  // Told nothing, the manual stays in its first gear and runs up against that gear's top speed.
  EXPECT_NEAR(car->speed, car->GearTopSpeed(0), 2);
  // The limiter cuts in and out, which makes the revs swing; without it they hold steady at the
  // top.
  EXPECT_GT(Swing(1, [&] { return car->engineRPM; }), 200);
  car->useRevLimiter = false;
  Run(1);
  EXPECT_LT(Swing(1, [&] { return car->engineRPM; }), 20);

  Tap(Key::E);
  EXPECT_TRUE(car->changingGear);
  // Asked for while the shift from E is still under way, and it must not be lost: the gear goes
  // from 0 to 2.
  screen.gearInput = 1;
  Run(1);
  EXPECT_EQ(car->currentGear, 2);
  Tap(Key::Q);
  EXPECT_EQ(car->currentGear, 1);

  RollAt(150);
  // Even with manual gears, being set rolling at a speed has to put the car in a gear that can
  // reach it.
  EXPECT_GT(car->GearTopSpeed(car->currentGear), 150);
}

TEST_F(CarTest, HeldInNeutralItOnlyRevsAndThenGetsAwayFaster) {
  // A standing start without preparation, as the measure for the one at the end.
  const float cold = SecondsTo100();
  RollAt(0);
  car->semiAutomaticGear = car->NGear = true;
  car->ShiftToGear(0);
  Hold(Key::Down);
  Run(1);
  Release(Key::Down);
  Hold(Key::Up);
  Tap(Key::E);
  Run(3);
  EXPECT_LT(glm::length(Place()), 0.02f);
  EXPECT_GT(car->engineRPM, car->maxEngineRPM * 0.85f);
  EXPECT_EQ(car->launched, 1);

  car->semiAutomaticGear = car->NGear = false;
  // The clock starts when the gears take hold with the revs already up, and at least 0.2 seconds
  // must be gained.
  EXPECT_LT(SecondsUntil([&] { return car->speed >= 100; }), cold - 0.2f);
}

TEST_F(CarTest, NitroEmptiesAndRefillsByItsTimesAndPushesPastTheTopSpeed) {
  RollAt(185);
  screen.SetInput(1, 0, 0, 0, 0, 1);
  Run(0.5);
  // Nitro is switched off for the car, so the screen's request neither drains it nor reaches the
  // boost input.
  EXPECT_EQ(car->NoS, 100);
  EXPECT_EQ(car->boostInput, 0);

  car->useNOS = true;
  car->NoSConsumption = 5;
  car->NoSRestoration = 8;
  Run(1);
  EXPECT_TRUE(Heard("Nitro Sound"));
  // A full store lasts 5 seconds and one has passed, so 4 remain.
  EXPECT_NEAR(SecondsUntil([&] { return car->NoS <= 0.5f; }), 4, 0.06f);
  EXPECT_GT(car->speed, car->maxspeed * 1.07f);
  screen.boostInput = 0;
  // Refilling begins about 3 seconds after the boost ends and then takes 8: the 2.9 waited here
  // and the 8.1 below make 11.
  EXPECT_LE(RangeOver(2.9, [&] { return car->NoS; }).y, 0.5f);
  EXPECT_FALSE(Heard("Nitro Sound"));
  EXPECT_NEAR(SecondsUntil([&] { return car->NoS == 100; }), 8.1f, 0.1f);

  // With the throttle at 0.7 the boost must not burn anything, though it is pressed.
  screen.SetInput(0.7f, 0, 0, 0, 0, 1);
  Run(1);
  EXPECT_EQ(car->NoS, 100);
}

TEST_F(CarTest, CruiseControlHoldsItsSpeed) {
  for (const float kmh : {40.f, 100.f, 170.f}) {
    RollAt(kmh - 1);
    car->enableAutoSpeedHandler = true;
    car->autoSpeedHandlerSpeed = kmh;
    Run(10);
    const Vec2 range = RangeOver(5, [&] { return car->speed; });
    // Least and greatest are both checked, so a speed that swings around the right mean fails.
    EXPECT_NEAR(range.x, kmh, 0.5f);
    EXPECT_NEAR(range.y, kmh, 0.5f);
  }
}

// Each row changes one part of a new car and repeats the same drive with and without the change.
// Trials and changes look up the car when they are called, not when the table is built, because it
// is replaced before each run.
TEST_F(CarTest, EverySettingActs) {
  using Trial = std::function<float()>;
  const Trial sprint = [&] { return SecondsTo100(); };
  const Trial stop = [&] { return MetresToStopFrom100(); };
  // Builds a trial that rolls at a speed, holds the keys, waits and takes a reading. It captures
  // by value because it is kept in the table after this call has returned.
  const auto after = [&](float kmh, const std::vector<Key>& keys, double seconds, const Trial& reading) -> Trial {
    return [=, this] {
      RollAt(kmh);
      for (const Key key : keys) Hold(key);
      Run(seconds);
      return reading();
    };
  };
  const Trial yaw = [&] { return Yaw(); }, tilt = [&] { return Tilt(); };
  // Forty seconds give the car time to settle at the speed it can hold.
  const Trial topSpeed = after(170, {Key::Up}, 40, [&] { return car->speed; });
  const Trial lean = after(100, {Key::Right}, 1.5, tilt);
  // The result is divided by the stock reading, so 1 is added here, as for the skid, to keep it
  // away from zero.
  const Trial rideHeight = after(0, {}, 2, [&] { return 1 + Place().y; });
  const auto skid = [&] { return car->frontLeftWheel->Skid() + 1; };
  // Throws the car into a spin and takes the greatest slip to either side within a second.
  const auto spunRound = [&]() -> float {
    RollAt(100);
    car->rigid->SetAngularVelocity({0, 3, 0});
    return RangeOver(1, [&] { return std::abs(SlipAngle()); }).y;
  };

  const struct {
    const char* name;
    std::function<void()> change;
    Trial trial;
    // The direction in which the reading must go: 1 for up, -1 for down.
    int effect;
  } cases[] = {
      {"torque", [&] { car->maxEngineTorque *= 1.2f; }, sprint, -1},
      {"mass", [&] { car->rigid->mass *= 1.2f; }, sprint, 1},
      {"shift delay", [&] { car->gearShiftingDelay = 0.5f; }, sprint, 1},
      {"clutch", [&] { car->clutchInertia = 0.6f; }, sprint, 1},
      {"turbo", [&] { car->useTurbo = true; }, after(120, {Key::Up}, 0.4, [&] { return car->speed - 118; }), -1},
      {"top speed", [&] { car->maxspeed *= 1.1f; }, topSpeed, 1},
      {"final drive", [&] { car->finalRatio *= 1.1f; }, topSpeed, -1},
      {"top gear", [&] { car->gears.back().maxRatio *= 0.9f; }, topSpeed, 1},
      {"engine inertia", [&] { car->engineInertia *= 3; },
       after(0, {Key::Up, Key::Space}, 0.5, [&] { return car->engineRPM; }), -1},
      {"driven wheels", [&] { car->_wheelTypeChoise = DrivenWheels::AWD; },
       after(0, {Key::Up}, 1, [&] { return car->frontLeftWheel->wheelCollider->motorTorque; }), -1},
      {"brakes", [&] { car->brakeTorque *= 1.2f; }, stop, -1},
      {"ABS", [&] { car->ABS = false, car->brakeTorque *= 3; }, after(100, {Key::Down}, 0.6, skid), 1},
      {"TCS", [&] { car->TCS = false, car->maxEngineTorque *= 3; }, after(0, {Key::Up}, 0.6, skid), 1},
      {"ESP", [&] { car->ESP = false; }, spunRound, 1},
      {"counter-steering", [&] { car->applyCounterSteering = false; }, after(150, {Key::Right}, 0.3, yaw), -1},
      {"steering helper", [&] { car->steeringHelper = false; }, after(150, {Key::Right}, 0.6, skid), 1},
      {"traction helper", [&] { car->tractionHelper = false; },
       after(150, {Key::Right}, 1, [&] { return SlipAngle(); }), 1},
      {"lock", [&] { car->baseSteerAngle = 20; }, after(15, {Key::Right}, 1, yaw), -1},
      {"lock at speed", [&] { car->highspeedsteerAngle = 5; }, after(150, {Key::Right}, 1, yaw), -1},
      {"speed of that lock", [&] { car->highspeedsteerAngleAtspeed = 15; }, after(15, {Key::Right}, 1, yaw), -1},
      {"front bar", [&] { car->antiRollFrontHorizontal = 0; }, lean, 1},
      {"rear bar", [&] { car->antiRollRearHorizontal = 0; }, lean, 1},
      {"pitch bar", [&] { car->antiRollVertical = 0; }, after(100, {Key::Down}, 1.5, tilt), 1},
      {"track", [&] { std::ranges::for_each(car->Wheels(), [](CarWheel* wheel) { wheel->offset = 0.1f; }); }, lean, 1},
      {"camber", [&] { car->SetFrontCambers(-12); },
       after(0, {}, 0.1, [&] { return car->frontLeftWheel->wheelCollider->sidewaysFriction.grip; }), -1},
      {"height", [&] { car->SetFrontSuspensionsDistances(0), car->SetRearSuspensionsDistances(-1); }, rideHeight, -1},
      {"wheel size", [&] { car->frontLeftWheel->wheelCollider->radius *= 1.5f; }, rideHeight, 1},
  };

  for (const auto& [name, change, trial, effect] : cases) {
    // Trials leave their keys held, so the input is cleared along with the old car. The frame in
    // between lets the removal finish before the next car arrives, and the change is made before
    // the drive starts.
    const auto onNewCar = [&, trial = trial](const std::function<void()>& prepare) {
      car->Owner().Destroy();
      Input::ReleaseAll();
      Frames();
      TakeWheel(PlainCar());
      prepare();
      return trial();
    };
    const float stock = onNewCar([] {}), changed = onNewCar(change);
    // A sprint that falls from 8 to 7 seconds gives (7 / 8 - 1) × -1 = 0.125 and passes. A change
    // in the wrong direction comes out negative, and one below 2.5 percent does not count as
    // acting.
    EXPECT_GT((changed / stock - 1) * effect, 0.025f) << name << ": " << stock << " became " << changed;
  }
}

TEST_F(CarTest, AnExternalDriverIsLeftItsInputsAndTheWheelsShowThem) {
  car->externalController = true;
  car->KillEngine();
  car->steerInput = 0.5f;
  car->SetFrontCambers(-5);
  // Held to show that the key is ignored: the steering set above must survive and the throttle
  // must stay shut.
  Hold(Key::Up);
  Run(3);
  EXPECT_EQ(car->engineRPM, 0);
  EXPECT_LT(glm::length(Place()), 0.01f);
  for (const CarWheel* wheel : {car->frontLeftWheel.Get(), car->frontRightWheel.Get()}) {
    const Object& model = *wheel->wheelModel;
    EXPECT_NEAR(Degrees(std::asin(-model.Right().z)), 20, 3);
    // Negative camber tilts the top of both wheels towards the car, and Side turns the two into
    // one sign.
    EXPECT_LT(model.Up().x * wheel->Side(), -0.05f);
    // The middle of the model is one radius above the ground, so the wheel neither floats nor
    // sinks in.
    EXPECT_NEAR(model.Position().y, wheel->wheelCollider->radius, 0.005f);
  }

  car->StartEngine();
  car->steerInput = 0;
  car->throttleInput = 1;
  // The player's choice of manual gears must not strand a driver that has no shift key; 100 km/h
  // has to be passed on throttle alone.
  VehicleSettings::Instance().useAutomaticGear = false;
  Run(12);
  EXPECT_GT(car->speed, 100);
}

TEST_F(CarTest, TakenOutOfThePlayersHandsItDropsTheKeysThatWereHeld) {
  RollAt(80);
  Hold(Key::Up);
  Hold(Key::Left);
  Frames(4);
  car->externalController = true;
  Run(3);
  // The keys are still down, so the last steering must be cleared at the handover and not merely
  // left as it was.
  EXPECT_NEAR(Yaw(), 0, 2);
  EXPECT_LT(car->speed, 80);
}

TEST_F(CarTest, TheHandbrakeSwingsItRoundACorner) {
  VehicleScene::Instance().SetBehavior(Behavior::Street);
  RollAt(60);
  Hold(Key::Right);
  Hold(Key::Space);
  Run(1);
  // The slide has to be real before the recovery is tested: more than 25 degrees between heading
  // and travel.
  EXPECT_GT(SlipAngle(), 25);
  Release(Key::Space);
  Hold(Key::Up);
  Run(0.4);
  Release(Key::Right);
  Run(1);
  EXPECT_NEAR(Yaw(), 85, 25);
  // After the corner the car must travel where it points again, with speed left.
  EXPECT_NEAR(SlipAngle(), 0, 4);
  EXPECT_GT(car->speed, 35);
}

TEST_F(CarTest, AShiftOfTheWorldLeavesItsMotionEven) {
  RollAt(180);
  // At 180 km/h, or 50 metres a second, the 0.6 seconds bring it to about 1880, so it passes 1900
  // early in the loop.
  car->Owner().SetPosition({0, 0, 1850});
  Hold(Key::Up);
  Run(0.6);
  float last = Place().z;
  for (int frame = 0; frame < 60; ++frame) {
    Frames();
    // Compared before the shift, with `last` read again after it, so the jump itself is not
    // measured but its effect on the following step is.
    EXPECT_NEAR(Place().z - last, Velocity().z * kFrame, 0.002f);
    if (Place().z > 1900) car->Owner().SetPosition(Place() - kForward * 1900.f);
    last = Place().z;
  }
  // Proves that the shift took place within the loop.
  EXPECT_LT(last, 100);
  EXPECT_FALSE(Heard("Tyre Sound"));
}

TEST_F(CarTest, ItRightsItselfFromItsRoof) {
  car->Transport({0, 1.6f, 0}, AngleAxis(180, kForward));
  Run(5);
  EXPECT_LT(Tilt(), 1);
}

TEST_F(CarTest, LampsFollowTheSwitches) {
  using Role = CarLamp::Role;
  MeshRenderer& renderer = car->Owner().Add<MeshRenderer>();
  int circuits = 0;
  for (const Role role : {Role::LowBeam, Role::Brake, Role::LeftIndicator, Role::RightIndicator}) {
    CarLamp& lamp = car->Owner().Add<CarLamp>(role);
    lamp.renderer = renderer;
    // One circuit per lamp, numbered in the order of the roles, so the numbers passed to glow
    // below follow that list.
    lamp.circuit = circuits++;
  }
  // A full second is watched, so that a blinking lamp is caught both dark and lit.
  const auto glow = [&](int circuit) { return RangeOver(1, [&] { return renderer.lamps[circuit]; }); };
  car->lowBeamHeadLightsOn = true;
  car->indicatorsOn = CarController::IndicatorsOn::Left;
  RollAt(150);
  EXPECT_EQ(glow(0), Vec2(1));
  // The brake lamp glows at 0.3 while the low beams are on and the brake is not touched.
  EXPECT_EQ(glow(1), Vec2(0.3f));
  EXPECT_EQ(glow(2), Vec2(0, 1));
  EXPECT_EQ(glow(3), Vec2(0));
  Hold(Key::Down);
  EXPECT_EQ(glow(1).y, 1);
}

TEST_F(CarTest, ItIsHeardAndSeenOnlyWhenItHasCause) {
  RollAt(100);
  Hold(Key::Up);
  Run(2);
  EXPECT_TRUE(Heard("Engine Sound"));
  for (const char* name : {"Tyre Sound", "Horn Sound", "Scrape Sound", "Body Sounds", "Crash Sound"})
    EXPECT_FALSE(Heard(name)) << name;
  EXPECT_EQ(Particles("Tyre Smoke"), 0);

  car->audioType = CarController::AudioType::Off;
  car->playHorn = true;
  Hold(Key::Space);
  Run(0.6);
  EXPECT_FALSE(Heard("Engine Sound"));
  EXPECT_TRUE(Heard("Horn Sound"));
  EXPECT_TRUE(Heard("Tyre Sound"));
  EXPECT_GT(Particles("Tyre Smoke"), 10);

  VehicleSettings::Instance().dontUseAnyParticleEffects = true;
  // Particles already in the air may live out their time; the check is that none follow them.
  Run(1.3);
  EXPECT_EQ(Particles("Tyre Smoke"), 0);

  VehicleSettings::Instance().dontUseAnyParticleEffects = false;
  RollAt(100);
  Wall({0, 1, 12}, {10, 2, 1});
  Run(0.4);
  EXPECT_TRUE(Heard("Crash Sound"));
  // The wall is 1 thick around 12, so its near face is at 11.5, and the sound's object must have
  // moved there from the car.
  EXPECT_NEAR(car->Owner().Find("Crash Sound")->Position().z, 11.5f, 0.3f) << "where it struck the wall";
  EXPECT_GT(Particles("Sparks"), 0);
}

TEST_F(CarTest, AnUnknownPresetChangesNothing) {
  VehicleScene::Instance().SetBehavior(3);
  // Taking the error also shows that the refusal was reported exactly once.
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(VehicleScene::Instance().BehaviorIndex(), Behavior::Highway);
}

}  // namespace
}  // namespace qv
