/*
 * Emits a car's tyre smoke and sparks from two particle systems that are made as its children at
 * the start. Smoke is driven by the frame update, which asks each wheel how hard it skids; sparks
 * are driven by the collision callbacks. Both draw on one random stream, and both stop emitting
 * when the settings turn particles off.
 */
#include "packages/vehicle/car_particles.h"

#include "engine/core/service.h"
#include "packages/vehicle/vehicle_settings.h"

namespace qv {
namespace {

constexpr float kPuffsPerSecond = 34;  // from one tyre
constexpr float kSmokingSkid = 0.2f;
constexpr float kSparkingSpeed = 6;  // m/s
constexpr float kSparksPerBlow = 12, kSparksPerMetreSecond = 2;

// All cars' smoke share one, and all their sparks another, so that each is drawn in one call.
struct ParticleMaterials {
  std::shared_ptr<Material> smoke = Unlit(Blend::Alpha), sparks = Unlit(Blend::Additive);

  static std::shared_ptr<Material> Unlit(Blend blend) {
    return std::make_shared<Material>(Material{.shading = Shading::Unlit, .blend = blend});
  }
};

ParticleSystem& AddSystem(Object& car, std::string name, int capacity, std::shared_ptr<Material> material) {
  ParticleSystem& system = car.AddChild(std::move(name)).Add<ParticleSystem>();
  system.capacity = capacity;
  system.material = std::move(material);
  return system;
}

// Asked anew at each use, so that a change of the setting takes effect without rebuilding the
// systems.
bool Wanted() { return !VehicleSettings::Instance().dontUseAnyParticleEffects; }

}  // namespace

void CarParticles::OnStart() {
  // Two sliding tyres have at most about 2 × 34 × 1.2 s = 82 puffs in the air, which fits the
  // capacity.
  smoke = AddSystem(Owner(), "Tyre Smoke", 96, Service<ParticleMaterials>().smoke);
  smoke->sizeOverLife = {{0, 0.3f}, {0.3f, 0.7f}, {1, 1}};
  smoke->alphaOverLife = {{0, 0.5f}, {0.1f, 1}, {0.45f, 0.45f}, {1, 0}};
  smoke->drag = 2;
  smoke->gravity = -0.08f;

  sparks = AddSystem(Owner(), "Sparks", 128, Service<ParticleMaterials>().sparks);
  sparks->stretch = {.velocityScale = 0.012f, .lengthScale = 2};
  sparks->drag = 1.2f;
  sparks->gravity = 1;
}

void CarParticles::OnUpdate() {
  if (!Wanted()) return;
  const auto wheels = car.Wheels();
  for (size_t i = 0; i < wheels.size(); ++i) {
    const float skid = wheels[i]->Skid();
    if (skid < kSmokingSkid) continue;
    // The fraction of a puff left over is carried to the next frame, so the rate does not depend
    // on the frame rate. At 60 frames a second 0.57 is added each time: the first frame emits
    // nothing, the second reaches 1.13, emits one and keeps 0.13. A long frame emits several.
    for (puffsOwed[i] += kPuffsPerSecond * Clock::Delta(); puffsOwed[i] >= 1; --puffsOwed[i]) Puff(*wheels[i], skid);
  }
}

void CarParticles::Puff(const CarWheel& wheel, float skid) {
  constexpr float kCarriedAlong = 0.45f;  // share of the car's velocity
  // With a radius of 0.31 m this is 0.12 m below the wheel's centre, so puffs start above the road
  // rather than in it.
  const Vec3 patch = wheel.wheelModel->Position() - kUp * (wheel.wheelCollider->radius * 0.4f);
  smoke->Emit({.position = patch + Scatter(0.1f),
               .velocity = car.rigid->Velocity() * kCarriedAlong + kUp * 1.4f + Scatter(0.7f),
               .lifetime = random.Range(0.7f, 1.2f),
               .size = random.Range(1.5f, 2.3f),
               .color = {0.86f, 0.86f, 0.88f, 0.4f * skid}});
}

// The harder the blow, the more of them, and a hard one flashes where it lands.
void CarParticles::OnCollisionEnter(const Collision& collision) {
  constexpr float kFlashingSpeed = 12;  // m/s
  const float speed = glm::length(collision.relativeVelocity);
  // A blow at 6 m/s throws 24 sparks and one at 12 m/s throws 36. Spark drops slower ones itself.
  Spark(collision, int(kSparksPerBlow + kSparksPerMetreSecond * speed));
  // `sparks` is unset until OnStart has run, hence the test here and in Spark.
  if (!sparks || !Wanted() || speed < kFlashingSpeed) return;
  for (int i = 0; i < 3; ++i) {
    sparks->Emit({.position = collision.points.front().position + Scatter(0.3f) + kUp * 0.3f,
                  .velocity = car.rigid->Velocity(),
                  .lifetime = random.Range(0.08f, 0.14f),
                  .size = random.Range(0.5f, 0.8f),
                  .color = {1, 0.85f, 0.6f, 1}});
  }
}

// This adds three sparks per call for as long as the contact lasts, and Spark's speed limit keeps
// a resting car from sparking.
void CarParticles::OnCollisionStay(const Collision& collision) { Spark(collision, 3); }

void CarParticles::Spark(const Collision& collision, int count) {
  if (!sparks || !Wanted() || glm::length(collision.relativeVelocity) < kSparkingSpeed) return;
  for (int i = 0; i < count; ++i) {
    // Picked afresh for each spark, to spread them over the whole contact. There must be at least
    // one point.
    const ContactPoint& point = random.Pick(collision.points);
    sparks->Emit({.position = point.position + Scatter(0.15f),
                  .velocity = car.rigid->Velocity() * random.Range(0.8f, 1.f) + point.normal + kUp * 3.f + Scatter(4.f),
                  .lifetime = random.Range(0.3f, 0.7f),
                  .size = random.Range(0.07f, 0.14f),
                  .color = {1, random.Range(0.55f, 0.85f), 0.3f, 1}});
  }
}

Vec3 CarParticles::Scatter(float reach) {
  return Vec3{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
}

}  // namespace qv
