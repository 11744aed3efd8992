#pragma once

#include "app/player_vehicles_manager.h"
#include "content/content.h"
#include "garage/customization/vehicle_customizations_controller.h"
#include "tests/support/test_track.h"

namespace qv {

// One of the catalogue's cars at a time, on the test track.
class CustomizedCar : public TestTrack {
 protected:
  CustomizedCar() { RegisterContent(); }

  // As it leaves the factory.
  void SpawnBare(int id) {
    if (car) car->Owner().Destroy();
    Frames();
    car = PlayerVehiclesManager::Instance()->InstantiateVehicleByID(id, {}, {});
    hub = car->Owner().Get<VehicleCustomizationsController>();
  }

  // With all that is saved for it, and the keys driving it.
  void Spawn(int id, double settlingSeconds = 0.5) {
    SpawnBare(id);
    hub->LoadAndApplyProperties();
    VehicleScene::Instance().RegisterPlayer(*car, true, true);
    Run(settlingSeconds);
  }

  Ref<VehicleCustomizationsController> hub;
};

}  // namespace qv
