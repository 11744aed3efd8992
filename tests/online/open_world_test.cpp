/*
 * Checks the open worlds in one game: the way in and out through the menus, the ground under every
 * place where a car is put, and what becomes of a car sent off at 500 km/h. The tests move and
 * read the car directly, but respawn it by the button a player would tap. All begin with
 * LaunchToHome, before they touch the game's managers.
 */
#include "app/layers.h"
#include "app/player_vehicles_manager.h"
#include "content/maps/open_world_map.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/store/prefs.h"
#include "online/free_drive/multiplayer_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/game/abuse.h"
#include "tests/support/game/game_test.h"

namespace qv {
namespace {

using OpenWorldTest = GameTest;

TEST_F(OpenWorldTest, IsDrivenAloneFromTheMenuAndRespawnsAtTheNearestPoint) {
  LaunchToHome();
  Tap("OpenScreen:screenGameModeSelection");
  Tap("OpenMultiplayerScene");
  AwaitScene(8);
  pilot->SetKey(Key::Up, true);
  Await("speed", [&] { return pilot->State().car->kmh > 40; });
  pilot->SetKey(Key::Up, false);

  const Object& point = *VehicleRespawnManager::Instance()->respawnPoints.back();
  // Two metres off on each axis is about 3.5 m away, with this point still the nearest, and the
  // roll of 180 degrees leaves the car on its roof for the respawn to right.
  VehicleScene::Instance().Transport(point.Position() + Vec3(2, 2, 2), Euler(0, 90, 180));
  Tap("RespawnVehicle");
  // Read before any further wait, while the car is still 1 m above the point, where the respawn
  // drops it.
  EXPECT_LT(glm::distance(pilot->State().car->position, point.Position() + kUp), 0.1f);
  pilot->Wait(2);
  EXPECT_GT(glm::dot(VehicleScene::Instance().activePlayerVehicle->Owner().Forward(), point.Forward()), 0.99f);

  Tap("OpenPauseScreen");
  Tap("LoadHomeScene");
  AwaitScreen("screenGameModeSelection");
}

TEST_F(OpenWorldTest, EachHasRoomForFifteenOnSolidGround) {
  LaunchToHome();
  for (const int world : {8, 9}) {
    LoadScene(world);
    // A copy, because the respawn points are added to it below, after the count of fifteen has
    // been checked on the spawn positions alone.
    auto points = MultiplayerSceneManager::Instance()->spawnPositions;
    EXPECT_GE(points.size(), 15u);
    for (const auto& point : VehicleRespawnManager::Instance()->respawnPoints) points.push_back(point);
    for (const Object* point : points) {
      // Let go 0.2 m up, a car with no ground below falls some 1.8 m in 0.6 s, well past the 1 m
      // allowed.
      VehicleScene::Instance().Transport(point->Position() + 0.2f * kUp, point->Rotation());
      pilot->Wait(0.6);
      EXPECT_LT(glm::distance(pilot->State().car->position, point->Position()), 1)
          << world << ", " << point->SiblingIndex();
    }
  }
}

// From the roads in any direction, and at the coins, many of which hang over ramps.
TEST_F(OpenWorldTest, AtFiveHundredNoCarGetsOutOrUnderAndRespawningAlwaysFreesIt) {
  constexpr int kHypercar = 11;
  LaunchToHome();
  // Bought and selected before any world loads, so that the car is there as the active one when
  // the scene starts.
  PlayerVehiclesManager::Instance()->GetVehicleByID(kHypercar)->SetIsBought(true);
  Prefs::SetInt(PlayerVehiclesManager::kSelectedKey, kHypercar);
  RandomStream random(AbuseSeed());
  for (const OpenWorldMap& map : OpenWorldMap::All()) {
    const OpenWorldPlaces places = map.Build();
    LoadScene(map.buildIndex);
    CarController& car = *VehicleScene::Instance().activePlayerVehicle;
    const auto place = [&] { return car.Owner().Position(); };
    // Lost means no asphalt below, looking down from 2 m above the car, or more than kReach from
    // the middle along x or z.
    const auto isLost = [&] {
      const bool isOverGround = Physics::Raycast(place() + 2.f * kUp, -kUp, 2000, MaskOf(Layer::Asphalt)).has_value();
      return !isOverGround || std::max(std::abs(place().x), std::abs(place().z)) > OpenWorldMap::kReach;
    };
    pilot->SetKey(Key::Up, true);
    for (int shot = 0; shot < AbuseSetting("ABUSE_SHOTS", 12); ++shot) {
      const Vec3 coin = random.Pick(places.coinPoints);
      const Vec3 road = random.Pick(places.respawnPoints).position;
      // Odd shots go any way at all, even ones from the road towards the coin. Yaw 0 looks along
      // z, hence x before z: a coin due +x gives 90 degrees.
      const float yaw =
          shot % 2 ? random.Range(0.f, 360.f) : glm::degrees(std::atan2(coin.x - road.x, coin.z - road.z));
      // Shots 3, 7 and 11 start at the coin itself. They are odd, so their direction is random.
      const Vec3 from = shot % 4 == 3 ? coin : road + 0.1f * kUp;
      SCOPED_TRACE(fmt::format("{} from {} {} {} at {}", map.sceneName, from.x, from.y, from.z, yaw));
      car.Transport(from, Euler(0, yaw, 0));
      car.rigid->SetVelocity(car.Owner().Forward() * 500.f / kKmhPerMetreSecond);
      EXPECT_FALSE(pilot->WaitUntil(isLost, 8)) << place().x << " " << place().y << " " << place().z;

      Tap("RespawnVehicle");  // once it has cooled down
      const Vec3 respawned = place();
      // The throttle has been down since before the first shot, so a car that is free gets 8 m
      // away by itself, and one that is wedged does not.
      EXPECT_TRUE(pilot->WaitUntil([&] { return glm::distance(place(), respawned) > 8; }, 5));
    }
  }
}

}  // namespace
}  // namespace qv
