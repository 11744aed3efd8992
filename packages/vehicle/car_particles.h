#pragma once

#include "engine/particles/particle_system.h"
#include "packages/vehicle/car_controller.h"

namespace qv {

// Smoke from sliding tyres, and sparks from the body where it hits or scrapes.
class CarParticles : public Component, public ContactListener {
 public:
  explicit CarParticles(CarController& car) : car(car) {}

  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Puff(const CarWheel& wheel, float skid);
  void Spark(const Collision& collision, int count);
  Vec3 Scatter(float reach);

  CarController& car;
  Ref<ParticleSystem> smoke, sparks;
  std::array<float, 4> puffsOwed{};  // by wheel
  RandomStream random;
};

}  // namespace qv
