#include "online/free_drive/multiplayer_scene_manager.h"
#include "online/free_drive/vehicle_respawn_manager.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"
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
  VehicleScene::Instance().Transport(point.Position() + Vec3(2, 2, 2), Euler(0, 90, 180));
  Tap("RespawnVehicle");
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
    auto points = MultiplayerSceneManager::Instance()->spawnPositions;
    EXPECT_GE(points.size(), 15u);
    for (const auto& point : VehicleRespawnManager::Instance()->respawnPoints) points.push_back(point);
    for (const Object* point : points) {
      VehicleScene::Instance().Transport(point->Position() + 0.2f * kUp, point->Rotation());
      pilot->Wait(0.6);
      EXPECT_LT(glm::distance(pilot->State().car->position, point->Position()), 1)
          << world << ", " << point->SiblingIndex();
    }
  }
}

}  // namespace
}  // namespace qv
