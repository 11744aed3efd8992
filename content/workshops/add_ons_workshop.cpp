// A car that stands in its scene from the start, and the small components that set such a scene up.
#include "content/scenes/driving_camera.h"
#include "content/workshops/toolbar.h"
#include "content/workshops/workshops.h"
#include "content/workshops/yard.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/camera/game_play_camera.h"
#include "gameplay/decorations/vehicle_add_ons.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {
namespace {

// A sled that glides beside the road at the pace of traffic which wants 12 m/s.
void AddSled(Scene& scene, std::string name, float x, VelocityTest::UpdateType updateType) {
  constexpr Vec3 kSize{1, 0.5f, 2};
  Object& sled = Workshop::AddBlock(scene.Add(std::move(name), {x, 0.4f, 0}), kSize, Theme::kDiamond);
  sled.Add<BoxCollider>(Vec3(0), kSize);
  auto& test = sled.Add<VelocityTest>();
  test.rigid = sled.Add<Body>();
  test.updateType = updateType;
  test.speed = 12;
  test.timeMultiplier = 0.5f;
}

// Of two cameras the one enabled last is seen through, so this one takes over while it is active.
Object& AddSimpleCamera(Scene& scene, Object& car) {
  Object& eye = scene.Add("Simple Camera");
  eye.Add<Camera>();
  auto& follower = eye.Add<GamePlayCamera>();
  follower.tpsCam = car.AddChild("Camera Mount", {0, 3, -7});
  follower.SetupPlayer(car);
  eye.SetActive(false);
  return eye;
}

}  // namespace

void Workshop::BuildAddOns(Scene& scene) {
  AddYard(scene);
  Object& car = AddParkedCar(scene, "Player", "coupe", {});
  Object& setup = scene.Add("Setup");
  setup.Add<SetKVSActiveVehicle>().carControllerV3 = car.Get<CarController>();
  setup.Add<KVS_BehaviorModifier>().behaviorIndex = Behavior::Drift;

  CarCamera& camera = AddDrivingCamera(scene);
  camera.Owner().Add<KVS_CameraModeModifier>();
  const Ref simpleCamera = AddSimpleCamera(scene, car);

  AddParkedCar(scene, "Display Car", "muscle", {{5, 0, 8}, Euler(0, -120, 0)}).Add<AutoSteeringSet>().steeringAngle = 1;
  AddSled(scene, "Sled By Steps", 9, VelocityTest::UpdateType::EveryStep);
  AddSled(scene, "Sled By Frames", 11, VelocityTest::UpdateType::EveryFrame);
  AddBlock(scene.Add("Waypoint", {0, 0, 60}), {4, 0.02f, 1}, Theme::kGold).Add<KVS_Waypoint>();

  const Widget bar = Toolbar(scene);
  bar.Note(Plain(fmt::format("Car controller {}", KVS_Version::version)));
  bar.IconButton(Icon::Camera,
                 {"SwapCamera", [simpleCamera] { simpleCamera->SetActive(!simpleCamera->ActiveSelf()); }});
  // Its other view leaves it where it is, for a look at the car driving away.
  const Ref follower = simpleCamera->Get<GamePlayCamera>();
  bar.IconButton(Icon::Lock, {"SwitchCameraMode", [follower] {
                                using enum GamePlayCamera::CameraMode;
                                follower->SwitchCameraMode(follower->cameraMode == TPS ? HOOD : TPS);
                              }});
}

}  // namespace qv
