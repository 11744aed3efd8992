/*
 * Drives the game's small workshop scenes, and the open worlds, to check props, parked drivers,
 * the picture studio, traffic and racers through real play. The fixture launches to the home
 * screen, after which each test loads its scene, finds the live controllers in it and either
 * steers the player's car with held keys or moves objects by hand. Predicates given to Await are
 * polled while the game runs, and some also steer or count. The last test needs no game and works
 * on a bare material.
 */
#include "content/workshops/workshops.h"

#include <stb/stb_image.h>

#include "app/common_variables.h"
#include "app/player_vehicles_manager.h"
#include "app/scene_loader.h"
#include "app/tools/picture_studio.h"
#include "app/tools/scene_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/prefs.h"
#include "gameplay/props/smashable_object.h"
#include "gameplay/racers/racer_ai.h"
#include "gameplay/racers/racers_controller.h"
#include "gameplay/run/game_play_handler.h"
#include "gameplay/simple_highway/highway_traffic_car.h"
#include "gameplay/simple_highway/highway_traffic_manager.h"
#include "gameplay/traffic/traffic_car.h"
#include "gameplay/traffic/traffic_pooling.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

class WorkshopTest : public GameTest {
 protected:
  WorkshopTest() { LaunchToHome(); }

  // Needs a scene whose player's car already exists, since the pointer is dereferenced unchecked.
  // Where the car comes later, the test awaits it first.
  static CarController& Player() { return *VehicleScene::Instance().activePlayerVehicle; }

  // The pointers are borrowed from the active scene, so gather them anew after each LoadScene.
  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> all;
    for (Object* root : Scenes::Active().Roots()) std::ranges::copy(root->GetAllInChildren<T>(), back_inserter(all));
    return all;
  }
};

TEST_F(WorkshopTest, PropsOfEveryMaterialBreakOnceAndReturnWhole) {
  LoadScene(Workshop::Props);
  int smashed = 0;
  SmashableObject_new::OnObjectSmashed.Subscribe(*pilot, [&] { ++smashed; });
  const auto props = All<SmashableObject_new>();
  const SmashableObject_new& crates = *props.front();
  // One chunk stands for all: it must fly off when the crates break and lie at home again when
  // they return.
  const Object& plank = *crates.chunks.front();
  const Vec3 home = plank.Position();

  pilot->SetKey(Key::Up, true);
  Await("the crates to break", [&] { return crates.IsBroken(); });
  const double brokeAt = Clock::Now();
  pilot->Wait(0.4);
  EXPECT_FALSE(crates.Owner().Get<MeshRenderer>()->Enabled());
  EXPECT_GT(glm::distance(plank.Position(), home), 2);
  EXPECT_TRUE(
      std::ranges::any_of(Scenes::Active().Roots(), [](const Object* root) { return root->name == "Passing sound"; }));

  // The car drives on past the remaining props. This has to happen within 10 seconds of the first
  // break, or the crates would be whole again and missing from the count of broken props.
  Await("the wall", [&] { return Player().Owner().Position().z > 75; });
  pilot->SetKey(Key::Up, false);
  EXPECT_EQ(smashed, 4);
  // The two counts catch different mistakes: a prop that breaks twice raises only the event count,
  // while one broken by flying pieces raises both.
  EXPECT_EQ(std::ranges::count_if(props, &SmashableObject_new::IsBroken), 4) << "flying pieces break nothing";

  Await("the crates to return", [&] { return !crates.IsBroken(); });
  EXPECT_NEAR(Clock::Now() - brokeAt, 10, 0.1);
  EXPECT_TRUE(crates.Owner().Get<MeshRenderer>()->Enabled());
  // The chunk is hidden and back in its place, ready for the second break below.
  EXPECT_FALSE(plank.ActiveSelf());
  EXPECT_LT(glm::distance(plank.Position(), home), 0.001f);

  Player().Transport(crates.Owner().Position() - kForward * 6.f, {});
  pilot->SetKey(Key::Up, true);
  Await("the crates to break again", [&] { return crates.IsBroken(); });
}

TEST_F(WorkshopTest, BothOpenWorldsHavePropsOfEveryMaterialThatACarCanBreak) {
  for (const int world : SceneLoader::OpenWorldGameScenesBuildIndexes) {
    LoadScene(world);
    // The pointer is tested first, so that Player() is not called while there is no car.
    Await("the player's car", [] { return VehicleScene::Instance().activePlayerVehicle && Player().canControl; });
    std::map<BreakableAudioManager::BreakMaterialType, const SmashableObject_new*> samples;
    // emplace ignores a key it already holds, so the first prop of each material becomes its
    // sample and the size is the number of materials.
    for (const SmashableObject_new* prop : All<SmashableObject_new>()) samples.emplace(prop->breakType, prop);
    EXPECT_EQ(samples.size(), 4u);
    for (const auto& [material, prop] : samples) {
      // Puts the car 4 units behind the prop in the prop's own space and facing its way, so that
      // simply driving forward runs into it.
      Player().Transport(prop->Owner().PointToWorld({0, 0, -4}), prop->Owner().Rotation());
      pilot->SetKey(Key::Up, true);
      Await(prop->Owner().name, [prop = prop] { return prop->IsBroken(); });
    }
  }
}

TEST_F(WorkshopTest, AParkedDriverSteersTowardsItsTarget) {
  LoadScene(Workshop::Props);
  const CarController& onlooker = *Scenes::Find<DriverAI>()->Owner().Get<CarController>();
  EXPECT_EQ(onlooker.steerInput, -1);
  // Moves the target to the driver's other side: the steering must go from full lock one way to
  // full lock the other, while the car itself stays put.
  Player().Transport({0, 0, 90}, {});
  pilot->Wait(1);
  EXPECT_EQ(onlooker.steerInput, 1);
  EXPECT_LT(onlooker.speed, 1);
}

TEST_F(WorkshopTest, TheStudioPosesEveryCarInTurn) {
  LoadScene(Workshop::PictureStudio);
  const auto& studio = *Scenes::Find<CarsImagesCapturingManager>();
  const std::vector<Vehicle>& vehicles = PlayerVehiclesManager::Instance()->vehicles;
  for (size_t step = 1; step <= vehicles.size(); ++step) {
    Tap("NextCar");
    pilot->Wait(0.5);
    // The studio opens on index 1. With five vehicles, step 1 shows index 2, step 4 wraps to 0 and
    // step 5 is back at 1, so every car is seen once.
    EXPECT_EQ(studio.carController->Owner().name, vehicles[(1 + step) % vehicles.size()].displayName);
    // The car shown before must be gone, not merely hidden behind the new one.
    EXPECT_EQ(All<CarController>().size(), 1u);
    EXPECT_LT(studio.carController->frontLeftWheel->wheelCollider->steerAngle, -5);
    EXPECT_FALSE(studio.carController->engineRunning);
  }
  // The full circle ended on index 1, so two steps back go to 0 and then wrap to the last car.
  Tap("PrevCar");
  Tap("PrevCar");
  EXPECT_EQ(studio.carController->Owner().name, vehicles.back().displayName);
}

TEST_F(WorkshopTest, TheStudioPhotographsTheCarAloneOnAClearBackground) {
  LoadScene(Workshop::PictureStudio);
  Tap("Capture");
  pilot->Measure();
  IVec2 size;
  const std::string file = folder.Path() / "pictures/car_1.png";
  // The 4 asks for red, green, blue and alpha whatever the file holds. A file that cannot be read
  // gives null, and the assertion then stops the test before size is used.
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(stbi_load(file.c_str(), &size.x, &size.y, nullptr, 4),
                                                         stbi_image_free);
  ASSERT_TRUE(pixels);
  // Rows run from the top, four bytes to a pixel with alpha last. In a picture 100 wide, pixel (2,
  // 1) has its alpha at (1 * 100 + 2) * 4 + 3 = 411.
  const auto alphaAt = [&](IVec2 pixel) { return pixels.get()[(pixel.y * size.x + pixel.x) * 4 + 3]; };
  EXPECT_EQ(alphaAt(size / 2), 255);
  EXPECT_EQ(alphaAt({0, 0}), 0);
  // size - 1 is the bottom right corner, where the ground under the car would show.
  EXPECT_EQ(alphaAt(size - 1), 0) << "the floor";
}

TEST_F(WorkshopTest, UntanglingHidesACarWhoseBackIsInsideAnother) {
  LoadScene(Workshop::SimpleHighway);
  auto& traffic = *Scenes::Find<HighwayTrafficManager>();
  traffic.animateTrafficNow = false;
  HighwayTrafficCar &rear = *traffic.trafficCarsInPool[0], &front = *traffic.trafficCarsInPool[1];
  // Without this the physics would push the two overlapping cars apart before the button is
  // tapped.
  Physics::SetLayersCollide(MainSettings::TrafficCarsLayer, MainSettings::TrafficCarsLayer, false);
  front.currentLine = rear.currentLine;
  front.isOnOppositeRoad = rear.isOnOppositeRoad;
  // Two units ahead on the same line and side, at the same velocity, so the overlap lasts until
  // the tap. Of the pair, the one in front is hidden.
  front.Owner().SetPose(rear.Owner().Position() + 2.f * kForward, rear.Owner().Rotation());
  front.Owner().Get<Body>()->SetVelocity(rear.Owner().Get<Body>()->Velocity());
  Tap("DisableClippingCars");
  EXPECT_TRUE(rear.Owner().ActiveSelf());
  EXPECT_FALSE(front.Owner().ActiveSelf());
}

TEST_F(WorkshopTest, TheSimpleHighwayGoesOnForEverAndPutsAStrayCarBack) {
  LoadScene(Workshop::SimpleHighway);
  // Traffic cannot stop the player, who only has to hold the throttle to reach the shifts.
  Physics::SetLayersCollide(MainSettings::TrafficCarsLayer, Player().Owner().Layer(), false);
  pilot->SetKey(Key::Up, true);
  int shifts = 0;
  // The step reads the position right after the body, so each pass compares with the one before.
  // Driving forward only raises z, hence a drop, say from 480 to 20, means that the world was
  // shifted back.
  for (float lastZ = 0; shifts < 2; lastZ = Player().Owner().Position().z) {
    pilot->Wait(0.5);
    ASSERT_TRUE(Player().isGrounded);
    // Ends the test if the shifts never come, as the loop has no other limit.
    ASSERT_LT(Clock::Now(), 120);
    const float z = Player().Owner().Position().z;
    shifts += z < lastZ;
    for (const HighwayTrafficCar* car : Scenes::Find<HighwayTrafficManager>()->trafficCarsInPool) {
      if (!car->Owner().ActiveSelf()) continue;
      EXPECT_THAT(car->Owner().Position().z - z, testing::AllOf(testing::Gt(-25), testing::Lt(600)));
      EXPECT_NEAR(car->Owner().Position().x, car->linePosition->Position().x, 0.1f);
      // Both sides are booleans: a car on a line left of the middle must face backwards, and any
      // other must face forwards.
      EXPECT_EQ(car->Owner().Forward().z < 0, car->linePosition->Position().x < 0);
    }
  }

  pilot->SetKey(Key::Up, false);
  // Left of the middle and facing backwards, the player counts as astray. After 2.8 seconds
  // nothing has changed, and by 3.2 the car is back on its own side, facing forwards at the same
  // z.
  Player().Transport({-4, 0, 100}, Euler(0, 180, 0));
  pilot->Wait(2.8);
  EXPECT_LT(Player().Owner().Forward().z, 0);
  pilot->Wait(0.4);
  EXPECT_GT(Player().Owner().Forward().z, 0.99f);
  EXPECT_LT(glm::distance(Player().Owner().Position(), {1.8f, 0, 100}), 0.5f);
}

// Counts the traffic cars that a racer draws ahead of.
struct Overtakes {
  const Object& racer;
  int count = 0;
  // The last gap seen for each car. Zero stands for a car not driving or not yet seen, and cannot
  // start an overtaking.
  std::map<const QZ_TrafficCar*, float> gaps;

  void Watch() {
    for (const QZ_TrafficCar* car : QZ_TrafficPooling::Instance()->_trafficCars) {
      const bool driving = car->Owner().ActiveSelf() && !car->immobilized;
      const float gap = driving ? car->Owner().Position().z - racer.Position().z : 0;
      const float before = std::exchange(gaps[car], gap);
      // A gap going from 1.5 to -0.5 counts, as the car fell behind by 2. One going from 300 to
      // -10 does not: a jump of 5 or more means that something was moved, not passed.
      count += before > 0 && gap < 0 && before - gap < 5;
    }
  }
};

TEST_F(WorkshopTest, RacersPassTrafficForTwoKilometresAndFollowTheWorldsShift) {
  // Both preferences must be stored before the scene that reads them is loaded.
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::GAME_MODE_INDEX, int(QZ_GamePlayHandler::Mode::FreeMode));
  Prefs::SetInt(COMMON_VARIABLES::PREFERENCES::TRAFFIC_MODE_INDEX, 1);
  LoadScene(Workshop::Racers);
  const auto& racers = Scenes::Find<AIRacersController>()->racersAIControllers;
  Overtakes first{racers.at(0)->Owner()}, second{racers.at(1)->Owner()};
  Await("the start", [&] { return second.racer.ActiveSelf(); });
  EXPECT_LT(glm::distance(second.racer.Position() - Player().Owner().Position(), {-6, 0, 10}), 0.5f);

  // The road and the traffic live around the player, who tags along as a ghost.
  Player().rigid->detectsCollisions = false;
  // Sums what the shifts took off every position. A racer at z 600 after shifts of 1500 in all has
  // covered 2100.
  float shifted = 0;
  QZ_GamePlayHandler::OnPositionReset.Subscribe(*pilot, [&] { shifted += QZ_GamePlayHandler::positionResetDistance; });
  // Steers the player towards the hindmost racer and counts for both, all as a side effect of
  // being polled: throttle when behind and under 99, brake when ahead and over 10. It is true once
  // the hindmost racer has passed 2100.
  const auto tagAlong = [&] {
    const float hindmost = std::min(first.racer.Position().z, second.racer.Position().z);
    const float lead = Player().Owner().Position().z - hindmost;
    pilot->SetKey(Key::Up, lead < 0 && Player().speed < 99);
    pilot->SetKey(Key::Down, lead > 0 && Player().speed > 10);
    first.Watch();
    second.Watch();
    return hindmost + shifted > 2100;
  };
  Await("both racers to cover 2 km", tagAlong, 180);
  EXPECT_GT(shifted, 0);
  EXPECT_GE(first.count, 10);
  EXPECT_GE(second.count, 10);
}

TEST_F(WorkshopTest, ACarAlongsideShutsEveryLaneBeyondIt) {
  LoadScene(Workshop::Racers);
  auto& controller = *Scenes::Find<AIRacersController>();
  // The paths are read with at(), which throws while the list is empty.
  Await("the start", [&] { return !controller.racerPath.empty(); });
  const auto& traffic = QZ_TrafficPooling::Instance()->_trafficCars;
  for (int i = 0; i < std::ssize(traffic); ++i) {
    traffic[i]->Owner().SetActive(i < 2);
    traffic[i]->Owner().SetPose(Player().Owner().Position() + Vec3(0, 0, 40 + i), {});
    traffic[i]->currentLine = 1 + i;
    traffic[i]->changingLines = QZ_TrafficCar::ChangingLines::Straight;
  }
  // Works the paths out afresh on each call, so changes made to the cars in between are seen. One
  // letter stands for each lane, o for open and x for shut.
  const auto openPast = [&](size_t car) {
    controller.UpdatePathWays();
    std::string lanes;
    for (const auto& way : controller.racerPath.at(car).openWays) lanes += way ? 'o' : 'x';
    return lanes;
  };
  EXPECT_EQ(openPast(0), "oxxx");
  EXPECT_EQ(openPast(1), "xxxo");
  traffic[1]->Owner().SetActive(false);
  traffic[0]->changingLines = QZ_TrafficCar::ChangingLines::Right;
  // With the neighbour gone, a car moving right shuts its own lane 1 and the lane 2 it is heading
  // for.
  EXPECT_EQ(openPast(0), "oxxo");
}

TEST(WorldManagerHelperTest, EmissionIsInStops) {
  const auto material = std::make_shared<Material>();
  WorldManagerHelper helper;
  // The two numbers are powers of two for the colour, the first for the build and the second for
  // baking. Baking multiplies by 4, so 0.5 becomes 2, and the build by a half, so 0.5 becomes
  // 0.25. Each starts from the stored colour, not from the last result.
  helper.materialsDatas = {{material, {0.5f, 0.25f, 0}, -1, 2}};
  helper.SetupWorldForLightmapBaking();
  EXPECT_EQ(material->emission, (Color{2, 1, 0, 4}));
  helper.SetupWorldForBuild();
  EXPECT_EQ(material->emission, (Color{0.25f, 0.125f, 0, 0.5f}));
}

}  // namespace
}  // namespace qv
