#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace qv {

class CarController;

}  // namespace qv

// What connects the engine and motor sounds to the car and its camera.
namespace qv::Dunmarrow {

class Motorvoice;
class Voltwhirr;

// On the engine-sound object of every car, above the exterior and then the interior sound: it feeds the one that the
// camera hears. Deactivating its object silences the car's engine, or its motor.
class KVS_OWD2 : public Component {
 public:
  float gasPedalSensity = 0.01f;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Feed(Motorvoice& sound) const;

  std::vector<Ref<Motorvoice>> owd2;
  Ref<CarController> kvs;
  std::optional<size_t> currentActiveSound;
};

// Beside a motor sound, which it feeds.
class KvsToWvk : public Component {
 public:
  float gasPedalSensity = 0.01f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<CarController> kvsV3;
  Ref<Voltwhirr> wvk;
};

// Keeps one of two objects active, by whether the camera is in the cabin of its car.
class CameraControll : public Component {
 public:
  Ref<Object> exteriorSounds;
  Ref<Object> interiorSounds;

 protected:
  NEEDS_WIRING(exteriorSounds, interiorSounds)
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<CarController> car;
  std::optional<bool> wasInside;
};

}  // namespace qv::Dunmarrow
