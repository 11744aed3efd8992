/*
 * Configures parts of the vehicle system as a scene starts, such as the behaviour preset, the
 * player's car or a display car with its engine off. Two components go on working afterwards: the
 * display car's steering is written anew each frame, and the velocity aid pushes its body each
 * step or each frame, as updateType says.
 */
#include "gameplay/decorations/vehicle_add_ons.h"

#include "gameplay/traffic/traffic_car.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

void KVS_BehaviorModifier::OnStart() { VehicleScene::Instance().SetBehavior(behaviorIndex); }

void KVS_CameraModeModifier::OnStart() { Ref(Owner().Get<CarCamera>())->tpsIgnoresYaw = false; }

void SetKVSActiveVehicle::OnStart() { VehicleScene::Instance().RegisterPlayer(*carControllerV3); }

void AutoSteeringSet::OnStart() {
  carController = Owner().Get<CarController>();
  carController->externalController = true;
  carController->KillEngine();
}

void AutoSteeringSet::OnUpdate() { carController->steerInput = steeringAngle; }

void VelocityTest::AdjustVelocity() {
  // Uses the fixed step in both modes, so under EveryFrame the pull grows with the frame rate. A
  // timeMultiplier of 0 leaves the velocity as it is.
  rigid->SetVelocity(Slerp(rigid->Velocity(), Owner().Forward() * speed, Clock::kStep * timeMultiplier));
}

void VelocityTest::OnStart() { QZ_TrafficCar::SetUpBody(*rigid); }

void VelocityTest::OnStep() {
  if (updateType == UpdateType::EveryStep) AdjustVelocity();
}

void VelocityTest::OnUpdate() {
  if (updateType == UpdateType::EveryFrame) AdjustVelocity();
}

}  // namespace qv
