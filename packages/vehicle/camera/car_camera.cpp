#include "packages/vehicle/camera/car_camera.h"

#include "engine/render/camera.h"
#include "packages/vehicle/car_controller.h"
#include "packages/vehicle/vehicle_scene.h"

namespace qv {

namespace {

constexpr float kFlatOut = 260;   // km/h at which the chase view is widest
constexpr float kFollowRate = 4;  // per second, at a rotation damping of 1
constexpr float kZoomRate = 4;    // per second
constexpr float kFramedFov = 55;  // the lens for which the chase offset holds
constexpr float kMountedNearClip = 0.06f;
constexpr Vec3 kCarCentre{0, 0.8f, 0};

constexpr Vec3 kTripodPlace{2.2f, 4.6f, 0};  // beside the car's path, above the tallest lorry
constexpr float kTripodReach = 45;
constexpr float kTripodLead = 0.2f;  // share of its reach that it stands ahead: the driver mostly needs to see forwards
constexpr float kTripodFrameHeight = 11;  // metres that the picture spans at the car

// How far the car's roof and tail stand out beyond those of a small hatchback, for which the chase offset holds.
Vec3 BulkOf(const CarController& car) {
  constexpr float kRoof = 1.45f, kTail = -2.1f;
  const auto* hull = car.Owner().Get<BoxCollider>();
  if (!hull) return {};
  const Bounds body = Bounds::Around(hull->centre, hull->size);
  const float rise = 1.2f * std::max(body.max.y - kRoof, 0.f);
  return {0, rise, std::min(body.min.z - kTail, 0.f) - 2 * rise};  // backing off as it rises keeps the tail in view
}

float HalfTangent(float fieldOfView) { return std::tan(Radians(fieldOfView / 2)); }

}  // namespace

bool CarCamera::Offers(CameraMode mode) const {
  switch (mode) {
    case CameraMode::TOP: return offersTop;
    case CameraMode::CINEMATIC: return offersCinematic;
    case CameraMode::FIXED: return offersFixed;
    default: return true;
  }
}

void CarCamera::Drag(Vec2 movement) {
  if (cameraMode == CameraMode::FPS || (cameraMode == CameraMode::TPS && orbitsInTps)) orbit.Drag(movement);
}

void CarCamera::OnEnable() {
  VehicleScene::Instance().activePlayerCamera = this;
  VehicleScene::Instance().activeMainCamera = lens;
}

void CarCamera::OnLateUpdate() {
  CarController* car = VehicleScene::Instance().activePlayerVehicle;
  if (!car) return;
  const bool cut = car != playerCar || cameraMode != shownMode;
  if (car != playerCar) Attach(*car);
  if (cut) {
    shownMode = cameraMode;
    timeInMode = 0;
    orbit.Reset();
  }

  follower.Follow(*car, tpsIgnoresYaw ? 0 : kFollowRate * tpsRotationDamping, Clock::Delta());
  orbit.Advance(Clock::Delta());
  Show(CurrentView(), cut);
  timeInMode += Clock::Delta();
}

void CarCamera::Attach(CarController& car) {
  playerCar = car;
  follower.Snap(car);
  bulk = BulkOf(car);
  firstPersonMount = wheelMount = nullptr;
  for (CameraMount* mount : car.Owner().GetAllInChildren<CameraMount>()) {
    (mount->kind == CameraMount::Kind::FirstPerson ? firstPersonMount : wheelMount) = mount;
  }
}

CarCamera::View CarCamera::CurrentView() {
  if (cameraMode == CameraMode::FPS && firstPersonMount) return MountedView(*firstPersonMount, hoodFov);
  if (cameraMode == CameraMode::WHEEL && wheelMount) return MountedView(*wheelMount, wheelFov);
  switch (cameraMode) {
    case CameraMode::TOP: return TopView();
    case CameraMode::CINEMATIC: return CinematicView();
    case CameraMode::FIXED: return FixedView();
    default: return ChaseView();
  }
}

CarCamera::View CarCamera::ChaseView() const {
  // It closes in as the lens widens, so that the road stretches and the car does not dwindle.
  const float closeness = std::pow(HalfTangent(kFramedFov) / HalfTangent(lens->fieldOfView), 0.4f);
  const Quat swing = Euler(orbit.Angles().y, orbit.Angles().x, 0);
  const Vec3 eye = swing * (tpsOffset * Vec3(1, 1, closeness) + bulk) + follower.Sway();
  return {follower.Frame(),
          {ClearOfObstacles(follower.Frame(), eye), swing * Euler(tpsPitchAngle, 0, follower.Lean())},
          Lerp(tpsMinimumFov, tpsMaximumFov, follower.Speed() / kFlatOut)};
}

CarCamera::View CarCamera::MountedView(const CameraMount& mount, float fieldOfView) const {
  const Object& car = playerCar->Owner();
  const Quat intoCar = glm::inverse(car.Rotation());
  const Vec3 eye = intoCar * Vec3(mount.Owner().PrecisePosition() - car.PrecisePosition());
  const Quat head = Euler(orbit.Angles().y, orbit.Angles().x, 0);
  return {car.Rotation(), {eye, intoCar * mount.Owner().Rotation() * head}, fieldOfView, kMountedNearClip};
}

CarCamera::View CarCamera::TopView() const {
  const float pace = Clamp01(follower.Speed() / kFlatOut);
  const Vec3 eye = Lerp(Vec3(0, 11, -9), Vec3(0, 13, -12), pace) + follower.Sway();
  return {follower.Frame(), {eye, Euler(Lerp(36.f, 31.f, pace), 0, 0)}, 55};
}

// A camera car with a long lens, drifting from one of the car's rear quarters to the other.
CarCamera::View CarCamera::CinematicView() const {
  const float sweep = std::cos(timeInMode * 0.35f);
  const Vec3 place = Euler(0, 24 * sweep, 0) * Vec3(0, 2.1f - 1.0f * sweep * sweep, -9.5f) + follower.Sway();
  const Vec3 eye = ClearOfObstacles(follower.Frame(), place);
  return {follower.Frame(), {eye, LookRotation(Vec3(0, 1.1f, 2) - eye) * Euler(0, 0, 3 * sweep)}, 32};
}

CarCamera::View CarCamera::FixedView() {
  const Vec3 car = playerCar->Owner().Position();
  const float reach = kTripodReach + follower.Speed() / 5;
  if (timeInMode == 0 || glm::distance(tripod, car) > reach) {
    tripod = car + follower.Frame() * (kTripodPlace + kForward * reach * kTripodLead);
  }
  const Vec3 eye = tripod - car;
  const float fieldOfView = 2 * Degrees(std::atan2(kTripodFrameHeight / 2, glm::length(eye)));
  return {{}, {eye, LookRotation(kCarCentre - eye)}, std::min(fieldOfView, 60.f)};
}

Vec3 CarCamera::ClearOfObstacles(Quat frame, Vec3 eye) const {
  if (!obstacleLayers) return eye;
  constexpr float kClearance = 0.4f;
  const float length = glm::distance(eye, kCarCentre);
  const Vec3 direction = (eye - kCarCentre) / length;
  const Vec3 origin = playerCar->Owner().Position() + frame * kCarCentre;
  const auto hit = Physics::Raycast(origin, frame * direction, length + kClearance, obstacleLayers);
  return hit ? kCarCentre + direction * std::max(hit->distance - kClearance, kClearance) : eye;
}

void CarCamera::Show(const View& view, bool cut) {
  Owner().SetPose(playerCar->Owner().Position(), view.frame);
  pivot->SetLocalPosition(view.eye.position);
  pivot->SetLocalRotation(view.eye.rotation);

  targetFieldOfView = view.fieldOfView;
  const bool zoomsAtOnce = cut || cameraMode == CameraMode::FIXED;
  lens->fieldOfView = Lerp(lens->fieldOfView, targetFieldOfView, zoomsAtOnce ? 1 : Approach(kZoomRate, Clock::Delta()));
  lens->nearClip = view.nearClip;
}

}  // namespace qv
