#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;
class ScreenshotRecorder;

// Poses the catalogue's cars one at a time, to have their pictures taken.
class CarsImagesCapturingManager : public Component {
 public:
  Ref<Object> spawnPosition;
  Ref<ScreenshotRecorder> imageRecorder;
  bool instantiateCars = true;  // begins with the default car
  int defaultCarID = 1;
  bool setCarsAsKinematic = false;
  bool enableDriver = false;
  float steerAngle = -0.5f;  // a steering input

  Ref<CarController> carController;

  void SpawnCar(int id);

  void SpawnCar() { SpawnCar(defaultCarID); }

  void NextCar() { Browse(1); }

  void PrevCar() { Browse(-1); }

  // Takes the picture of the car that is posed, named after its id.
  void Capture();

 protected:
  NEEDS_WIRING(spawnPosition, imageRecorder)
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Browse(int step);
  Routine Replace(int id);
  void Freeze(CarController& car) const;

  RoutineHandle spawning;
  int activeCarIndex = 0;
};

}  // namespace qv
