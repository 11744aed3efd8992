/*
 * Builds a chain of four objects, rig, swing, pivot and eye, and spreads the camera's work over
 * it. CarCamera on the rig is given the pivot and the lens, while the opening flight moves only
 * the swing between them. The two motions therefore add up instead of overwriting each other.
 */
#include "content/scenes/driving_camera.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_far_distance_controller.h"
#include "gameplay/camera/camera_modifier.h"
#include "gameplay/camera/camera_shake.h"
#include "packages/shake/camera_shaker.h"
#include "packages/vehicle/camera/car_camera.h"

namespace qv {
namespace {

// From low by the car's nose, along its flank, to the place behind it.
Animation OpeningFlight(Object& swing) {
  // Both curves end at 0 at this moment, so the swing comes to rest without any offset and the
  // hand-over to the normal view shows no jump.
  constexpr float kSeconds = 5.4f;
  const Curve yaw = Curve::Smooth({{0, 140}, {1.6f, 112}, {3.8f, 28}, {kSeconds, 0}});
  const Curve dip = Curve::Smooth({{0, -1.05f}, {2.2f, -0.9f}, {kSeconds, 0}});
  // The tracks hold `swing` by reference, so the animation must not outlive it; it is kept by an
  // Animator on that very object.
  return {.duration = kSeconds,
          .tracks = {{yaw, [&swing](float degrees) { swing.SetLocalRotation(Euler(0, degrees, 0)); }},
                     {dip, [&swing](float metres) { swing.SetLocalPosition(kUp * metres); }}}};
}

}  // namespace

CarCamera& AddDrivingCamera(Scene& scene) {
  Object& rig = scene.Add("Driving Camera");
  Object& swing = rig.AddChild("Pivot Parent");
  Object& pivot = swing.AddChild("Pivot");
  Object& eye = pivot.AddChild("Main Camera");

  auto& camera = rig.Add<CarCamera>();
  camera.pivot = pivot;
  camera.lens = eye.Add<Camera>();
  auto& views = rig.Add<CameraModifier>();
  views.currentCameraMode = CameraModifier::CameraMode::TPS;
  views.tps1Data = {.pitchAngle = 6, .offset = {0, 2.05f, -5.2f}};

  auto& intro = swing.Add<Animator>();
  intro.states["Camera Pivot Parent"] = OpeningFlight(swing);
  // Adding the camera does not start the flight: the Animator has to be enabled for that.
  intro.SetEnabled(false);

  eye.Add<AudioListener>();
  eye.Add<CameraFarDistanceConroller>();
  eye.Add<CameraShaker>();
  eye.Add<CameraShake>().kVS_Camera = camera;
  return camera;
}

}  // namespace qv
