/*
 * Counts live particles and finds them through the bounds they are drawn with.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/roster.h"
#include "tests/support/engine_test.h"

namespace qv {
namespace {

class Particles : public EngineTest {
 protected:
  // With a single particle alive, the centre of the bounds is its position.
  Vec3 Middle() const { return Roster<Drawable>::Members()[0]->BoundsIn(View({}, {}, {}, {4, 3})).Centre(); }

  ParticleSystem& system = Build([](Object&) {}).Add<ParticleSystem>();
};

TEST_F(Particles, EmitAtTheirRateInGameTimeAndNeverBeyondThePool) {
  system.emission = {.enabled = true, .rate = 20, .lifetime = 0.5f, .variation = 0};
  Run(2);
  // 20 a second living 0.5 s each make 10.
  EXPECT_NEAR(system.LiveCount(), 10, 1);
  system.Burst(1000);
  Clock::SetScale(0);
  Run(2);
  EXPECT_EQ(system.LiveCount(), system.capacity);
  Clock::SetScale(1);
  system.emission.enabled = false;
  Run(0.6);
  EXPECT_EQ(system.LiveCount(), 0);
}

TEST_F(Particles, FallAndFollowTheWorldButNotTheirObject) {
  system.gravity = 1;
  system.Emit({.velocity = {2, 0, 0}, .lifetime = 5});
  Run(1);
  system.Owner().SetPosition({50, 0, 0});
  ParticleSystem::ShiftAll({0, 0, -1900});
  // One second at 2 m/s gives x, a fall of 9.8 / 2 gives y, and the shift gives z.
  EXPECT_LT(glm::distance(Middle(), Vec3(2, -4.9f, -1900)), 0.3f);
}

}  // namespace
}  // namespace qv
