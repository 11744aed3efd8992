/*
 * Turns drags, wheel notches and passing time into the content's anchored position, from which the
 * offset is read back instead of being stored. While a finger drags, OnDrag() places the content
 * and OnLateUpdate() measures its velocity; after that Coast() carries it on and springs it back
 * from beyond an end. Each move goes through MoveContent(), which raises onScrolled only if the
 * position has changed.
 */
#include "engine/ui/scroll_view.h"

namespace qv {
namespace {

constexpr Vec2 kThroughContent{-1, 1};  // the way the content moves as the offset grows
constexpr float kWheelNotch = 160;      // units
constexpr float kStretchLimit = 240;    // units beyond an end
constexpr float kStopSpeed = 15;        // units a second

// Rates, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kWheelEase = 20;
constexpr float kVelocitySmoothing = 25;

// The further beyond an end the finger pulls, the less the content follows.
Vec2 Stretched(Vec2 wanted, Vec2 range) {
  // Pulling 240 units beyond an end gives 120 / (1 + 120 / 240) = 80. However far the pull, the
  // content stays short of kStretchLimit.
  const Vec2 within = glm::clamp(wanted, Vec2(), range);
  const Vec2 pull = (wanted - within) / 2.f;
  return within + pull / (1.f + glm::abs(pull) / kStretchLimit);
}

// Eases a distance away, and the last half unit at once.
float EasedPart(float distance, float rate, float seconds) {
  return std::abs(distance) < 0.5f ? distance : distance * Approach(rate, seconds);
}

}  // namespace

Vec2 ScrollView::Offset() const { return content->anchoredPosition * kThroughContent; }

Vec2 ScrollView::Range() const {
  // An axis that does not scroll, or whose content is smaller than the viewport, has a range of 0.
  return glm::max(content->Size() - viewport->Size(), 0.f) * Vec2(horizontal, vertical);
}

void ScrollView::SetOffset(Vec2 offset) {
  StopMovement();
  MoveContent(glm::clamp(offset, Vec2(), Range()));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  // The offset grows downwards but the normalized y upwards: 100 of 400 units down is 0.75.
  return {InverseLerp(0, range.x, Offset().x), 1 - InverseLerp(0, range.y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) { SetOffset(Vec2(position.x, 1 - position.y) * Range()); }

void ScrollView::StopMovement() { velocity = wheelTravel = {}; }

void ScrollView::TurnWheel(float notches) {
  onInteracted.Raise();
  velocity = {};
  wheelTravel[vertical ? 1 : 0] -= notches * kWheelNotch;
  // Keeps the journey's end within the range: at offset 350 of 400, a notch of 160 leaves only 50
  // to go.
  wheelTravel = glm::clamp(Offset() + wheelTravel, Vec2(), Range()) - Offset();
}

void ScrollView::OnFingerLand(const Pointer&) { StopMovement(); }

bool ScrollView::WantsDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
  onInteracted.Raise();
  finger = pointer.finger;
  previousOffset = Offset();
  // Gripped where the finger was before this event, so the content follows from the first OnDrag()
  // without jumping by the distance covered before the drag began.
  grip = Offset() - FingerOffset(pointer.position - pointer.movement);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // The last finger to begin a drag steers the content, and the others are ignored.
  if (finger != pointer.finger) return;
  const Vec2 range = Range();
  // The sign is 0 on an axis without range, which keeps it from stretching at all.
  MoveContent(Stretched(grip + FingerOffset(pointer.position), range) * glm::sign(range));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  if (finger == pointer.finger) finger.reset();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Clock::RealDelta();
  if (seconds <= 0) return;
  if (finger) {
    const Vec2 moved = Offset() - std::exchange(previousOffset, Offset());
    // A finger that rests before lifting lets the velocity die down, so the content does not fly
    // off.
    velocity = Lerp(velocity, moved / seconds, Approach(kVelocitySmoothing, seconds));
  } else if (velocity != Vec2() || wheelTravel != Vec2() || Offset() * Vec2(horizontal, vertical) != Vec2()) {
    // Any offset but 0 is reason enough: if the range shrinks from 400 to 300 under an offset of
    // 400, the content has 100 units to spring back.
    Coast(seconds);
  }
}

void ScrollView::OnDisable() { StopMovement(); }

Vec2 ScrollView::FingerOffset(Vec2 screenPoint) const { return viewport->ScreenToLocal(screenPoint) * kThroughContent; }

void ScrollView::MoveContent(Vec2 offset) {
  // An axis that does not scroll keeps the position it has.
  const Vec2 position = glm::mix(content->anchoredPosition, offset * kThroughContent, glm::bvec2(horizontal, vertical));
  if (std::exchange(content->anchoredPosition, position) != position) onScrolled.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const Vec2 range = Range();
  Vec2 offset = Offset();
  for (int axis : {0, 1}) {
    const float wheeled = EasedPart(wheelTravel[axis], kWheelEase, seconds);
    wheelTravel[axis] -= wheeled;
    offset[axis] += wheeled + velocity[axis] * seconds;

    // Range() is never negative, as std::clamp needs its bounds in order.
    const float end = std::clamp(offset[axis], 0.f, range[axis]);
    const float beyond = offset[axis] - end;
    offset[axis] = end + (beyond - EasedPart(beyond, kSpringBack, seconds));
    velocity[axis] *= 1 - Approach(beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    // Without a cut-off, friction would only shrink the velocity further and further.
    if (std::abs(velocity[axis]) < kStopSpeed) velocity[axis] = 0;
  }
  MoveContent(offset);
}

}  // namespace qv
