#pragma once

#include "engine/scene/object.h"

namespace qv {

class CarController;
class Light;
class MeshRenderer;

// A lamp that the car above it switches: a light, a glowing circuit of a mesh, or both.
class CarLamp : public Component {
 public:
  enum class Role { LowBeam, HighBeam, Brake, Reverse, LeftIndicator, RightIndicator };

  Role role;
  Ref<Light> light;
  float intensity = 1;  // of the light when fully on
  Ref<MeshRenderer> renderer;
  int circuit = 0;

  explicit CarLamp(Role role) : role(role) {}

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float WantedLevel() const;

  Ref<CarController> car;
  float level = 0;
};

}  // namespace qv
