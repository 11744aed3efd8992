#pragma once

#include "engine/scene/object.h"
#include "packages/vehicle/camera/camera_mount.h"
#include "packages/vehicle/camera/car_follower.h"
#include "packages/vehicle/camera/orbit.h"

namespace qv {

class Camera;
class CarController;

// Watches the player's car. Its own object rides on the car, and the view is a pose of `pivot` below it, so the car
// stands still in the picture however far it is from the origin. An object between the two may swing the whole view.
class CarCamera : public Component {
 public:
  enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP };

  Ref<Object> pivot;
  Ref<Camera> lens;  // on or below the pivot

  CameraMode cameraMode = CameraMode::TPS;
  bool offersTop = true;
  bool offersCinematic = true;
  bool offersFixed = true;

  // ---- Third person

  Vec3 tpsOffset{0, 2.45f, -6.1f};  // from the car
  float tpsPitchAngle = 6;
  float tpsRotationDamping = 0.9f;  // how tightly it follows the car's turns
  bool tpsIgnoresYaw = false;
  bool orbitsInTps = true;
  LayerMask obstacleLayers = 0;  // it comes closer rather than look through these
  Orbit orbit;                   // also turns the driver's head

  // ---- Fields of view, in degrees

  float tpsMinimumFov = 50;  // at rest
  float tpsMaximumFov = 68;  // flat out
  float hoodFov = 58;        // first person
  float wheelFov = 62;
  float targetFieldOfView = 50;  // what the lens is easing towards

  Ref<CarController> playerCar;  // the scene's active player car

  // First person and wheel are always on offer: on a car without that mount they look on from behind.
  bool Offers(CameraMode mode) const;

  // A finger moved by this share of the screen's height.
  void Drag(Vec2 movement);

  // For when the world is moved under it.
  void Shift(Vec3 offset) { tripod += offset; }

 protected:
  NEEDS_WIRING(pivot, lens)
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  struct View {
    Quat frame;  // of the camera's own object
    Pose eye;    // within that frame
    float fieldOfView;
    float nearClip = 0.3f;
  };

  void Attach(CarController& car);
  View CurrentView();
  View ChaseView() const;
  View MountedView(const CameraMount& mount, float fieldOfView) const;
  View TopView() const;
  View CinematicView() const;
  View FixedView();
  Vec3 ClearOfObstacles(Quat frame, Vec3 eye) const;
  void Show(const View& view, bool cut);

  CarFollower follower;
  Vec3 bulk{0};  // what a large car adds to the chase offset
  Ref<CameraMount> firstPersonMount;
  Ref<CameraMount> wheelMount;
  CameraMode shownMode = CameraMode::TPS;
  float timeInMode = 0;
  Vec3 tripod{0};  // where the fixed camera stands
};

}  // namespace qv
