#include "online/car/dead_reckoning.h"

namespace qv {
namespace {

constexpr float kLongestGuess = 1;    // s without a report
constexpr float kCorrectionRate = 7;  // per second
constexpr float kJump = 25;           // m

}  // namespace

void DeadReckoning::Report(Vec3 position, Vec3 velocity) {
  const bool jumped = !last || glm::distance(position, drawn) > kJump;
  last = {position - velocity * trail, velocity, Clock::Now()};
  if (!jumped) return;
  drawn = last->position - velocity * Clock::Delta();
  onJumped.Raise();
}

void DeadReckoning::OnUpdate() {
  if (!last) return;
  const float age = float(Clock::Now() - last->time);
  if (age > kLongestGuess) return Forget();
  drawn += last->velocity * Clock::Delta();
  const Vec3 reckoned = last->position + last->velocity * age;
  drawn = Lerp(drawn, reckoned, Approach(kCorrectionRate, Clock::Delta()));

  // Its height is the body's, which stands on the road.
  body->DrawAt({drawn.x, Owner().Position().y, drawn.z});
}

}  // namespace qv
