/*
 * Each frame, measures how fast the listener closes in along the vehicle's length and starts the
 * clip just before the two draw level.
 */
#include "vehicle_fx/sound/passing_whoosh.h"

namespace qv {
namespace {

constexpr float kJumpSpeed = 250;  // m/s: anything faster was put there, not driven

}  // namespace

void PassingWhoosh::OnLateUpdate() {
  const AudioListener* listener = AudioListener::Current();
  if (!listener || Clock::Delta() <= 0) return;
  const Vec3 offset = Owner().PointToLocal(listener->Owner().Position());
  const std::optional<float> before = std::exchange(lastAhead, offset.z);
  if (!before || std::abs(offset.x) > reach || source->IsPlaying()) return;

  const float closing = (std::abs(*before) - std::abs(offset.z)) / Clock::Delta();
  // Moving apart gives a negative speed and ends here too. At 40 m/s and a lead of 0.18 s, the
  // clip starts within 7.2 m.
  if (closing < slowest || closing > kJumpSpeed || std::abs(offset.z) > closing * lead) return;
  const float force = InverseLerp(slowest, fastest, closing);
  source->volume = Lerp(0.25f, 1.f, force);
  source->pitch = Lerp(0.85f, 1.2f, force);
  source->Play();
}

}  // namespace qv
