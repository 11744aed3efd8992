/*
 * Puts together the garage: a car stand, an orbiting camera, a touch area behind the screens and
 * two rooms that share one place. AddGarageStage makes the stand and the camera first, because the
 * rooms are wired to both through GarageStage. The hub receives its references along the way, and
 * GarageAreaSwitcher holds what it needs to exchange the rooms.
 */
#include "content/scenes/garage/garage_stage.h"

#include "app/home/garage_screen_manager.h"
#include "app/layers.h"
#include "app/ui/widgets/ui_visibility_manager.h"
#include "content/cars/customization/suits.h"
#include "content/scenes/garage/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_drag_controller.h"
#include "gameplay/camera/camera_shake.h"
#include "garage/screens/car_selection_menu.h"
#include "garage/showroom/garage_area_switcher.h"
#include "garage/showroom/garage_camera.h"
#include "packages/shake/camera_shaker.h"

namespace qv {
namespace {

constexpr Vec3 kCarTarget{0, 0.62f, 0};
constexpr Vec3 kDriverPlace{-2.1f, 0, 0.15f};  // clear of the promotion banner on the narrowest screen
constexpr float kDriverYaw = 35;

GarageCamera& AddCamera(Scene& scene, Object& target, GarageScreenManager& hub) {
  const Quat view = Euler(kShowroomView);
  // Stepping back 9 along the view direction leaves the target exactly in the middle of the
  // picture from the first frame.
  Object& rig = scene.Add("Camera Rig", kCarTarget - view * kForward * 9.f, view);
  auto& orbit = rig.Add<GarageCamera>();
  orbit.targetTransform = target;
  orbit.minDistance = 4.5f;
  orbit.maxDistance = kGarageClearRadius;
  orbit.xSpeed = 130;
  orbit.ySpeed = 80;
  // The lower limit keeps the orbit just above level, so the camera does not sink through the
  // floor.
  orbit.yMinLimit = 1;
  orbit.yMaxLimit = 45;
  orbit.zoomRate = 50;

  Object& eye = rig.AddChild("Camera");
  hub.garageCamera = eye.Add<Camera>();
  hub.garageCamera->nearClip = 0.2f;
  hub.garageCamera->farClip = 100;
  eye.Add<CameraShaker>();
  hub.cameraShakeManager = eye.Add<CameraShake>();
  hub.cameraShakeManager->garageMode = true;
  return orbit;
}

// Behind all screens, it takes the fingers that they let through. While they walk round the car, the screens make way.
void AddDragArea(const Screens& screens, GarageScreenManager& hub) {
  Object& canvas = screens.Manager().Owner();
  canvas.Add<UIVisibilityManager>().mainCanvasGroup = canvas.Add<CanvasGroup>();
  const Widget area = Widget(canvas).Veil(kClear).Named("CameraDragArea");
  // As the first child of the canvas, the area lies behind its other children, which therefore get
  // each touch before it does.
  area.Root().SetSiblingIndex(0);
  hub.cameraDragController = area.Add<CameraDragController>();
  area.Add<GarageZoomArea>();
}

void AddRooms(Scene& scene, const Screens& screens, const GarageStage& stage) {
  Object& garage = scene.Add("Garage");
  auto& areas = garage.Add<GarageAreaSwitcher>();
  areas.carSelectionMenu = stage.cars;
  areas.garageCamera = stage.camera;
  areas.environment = garage.Add<Environment>();
  // The showroom's light is both the one remembered for that room and the one in force at the
  // start, to match the room left active below.
  areas.environment->atmosphere = areas.garageSkybox = ShowroomLight();
  areas.workshopSkybox = ServiceBayLight();
  // Both rooms use the same car place, so the car stays put while the surroundings change.
  areas.garageVehiclePosition = areas.workshopVehiclePosition = stage.cars.carSpawnPositon;
  areas.garageCameraTarget = stage.carTarget;
  areas.workshopCameraTarget = garage.AddChild("Workshop Target", kCarTarget - kUp * 0.2f);  // clears the lists
  areas.carCustomizationScreen = screens.Screen("carCustomizationScreen");
  areas.carUpgradingScreen = screens.Screen("carUpdgradingScreen");
  areas.gearRatiosScreen = screens.Screen("gearRatiosScreen");

  Object& showroom = AddShowroom(scene, {stage.cars.activeVehicleHolder, stage.driver});
  // As a child of the showroom, the driver is hidden and shown together with it.
  stage.driver.SetParent(&showroom);
  Object& serviceBay = AddServiceBay(scene);
  // Both rooms stand round the same spot, so only one may be active at a time; the showroom comes
  // first.
  serviceBay.SetActive(false);
  areas.garageObjects = {showroom};
  areas.workshopObjects = {serviceBay};
}

}  // namespace

CarSelectionMenu& AddCarStand(Scene& scene) {
  Object& ground = scene.Add("Ground");
  ground.SetLayer(Layer::Asphalt);
  // Two high and centred at -1, so the top of the box is at y = 0, the floor on which the car and
  // the driver stand.
  ground.Add<BoxCollider>(-kUp, Vec3(30, 2, 30));

  auto& cars = scene.Add("Car Selection Menu").Add<CarSelectionMenu>();
  cars.carSpawnPositon = scene.Add("Car Place");
  cars.activeVehicleHolder = scene.Add("Car Holder");
  cars.OnSceneDriverCharacter = scene.Add("Driver", kDriverPlace, Euler(0, kDriverYaw, 0));
  AddSuitedDriver(*cars.OnSceneDriverCharacter);
  cars.steeringAngle = -0.6f;  // shows the visitor the face of the near wheel
  return cars;
}

GarageStage AddGarageStage(Scene& scene, const Screens& screens, GarageScreenManager& hub) {
  CarSelectionMenu& cars = AddCarStand(scene);
  hub.carSelectionMenu = cars;
  Object& target = scene.Add("Camera Target", kCarTarget);
  // AddCamera runs inside this list and also fills the hub's camera fields. It needs the target,
  // which is why that is made first.
  const GarageStage stage{cars, AddCamera(scene, target, hub), target, *cars.OnSceneDriverCharacter};
  AddDragArea(screens, hub);
  AddRooms(scene, screens, stage);
  return stage;
}

}  // namespace qv
