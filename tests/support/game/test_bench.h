/*
 * Sets up a stand with an audio listener and a switched-off camera rig, which becomes the scene's
 * active player camera, and then lets a test place a car beside it. Mount comes first, since
 * SetRevs writes through the car that Mount stores.
 */
#pragma once

#include "content/cars/effects/powertrain_voice.h"
#include "content/cars/effects/tailpipes.h"
#include "content/sounds/sounds.h"
#include "engine/render/camera.h"
#include "packages/vehicle/camera/car_camera.h"
#include "packages/vehicle/car_rig.h"
#include "packages/vehicle/vehicle_scene.h"
#include "tests/support/engine_test.h"

namespace qv {

// A car that stands still with its controller off, so that a test can set its revs, gear and pedals by hand.
class TestBench : public EngineTest {
 protected:
  TestBench() {
    RegisterSounds();
    RegisterFlames();
    Object& stand = Build(
        [](Object& root) {
          root.Add<AudioListener>();
          auto& view = root.Add<CarCamera>();
          view.SetEnabled(false);
          view.pivot = root;
          view.lens = root.Add<Camera>();
        },
        {0, 2, -6});
    VehicleScene::Instance().activePlayerCamera = camera = stand.Get<CarCamera>();
  }

  CarController& Mount(const std::function<void(CarController&)>& fit, Vec3 position = {}) {
    const auto build = [&](Object& root) {
      car = RigCar(root, {}, {});
      car->SetEnabled(false);
      car->rigid->kinematic = true;
      // The fitting runs while the car is still being built, after its controller is off and its
      // body kinematic.
      fit(*car);
    };
    Build(build, position);
    Frames(2);
    return *car;
  }

  // With a maximum of 8000 rpm, a share of 0.5 sets 4000. Nothing clamps the share.
  void SetRevs(float share) { car->engineRPM = share * car->maxEngineRPM; }

  Ref<CarCamera> camera;
  Ref<CarController> car;
};

}  // namespace qv
