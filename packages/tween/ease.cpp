#include "packages/tween/ease.h"

#include "engine/core/math.h"

namespace qv {
namespace {

// Four arcs of one parabola, each half as long as the one before.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// The "in" form of each family, in the order of the enumeration. The other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    Bounce,
};
constexpr int kForms = 3;
static_assert(std::size(kFamilies) * kForms == size_t(Ease::Linear));

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (ease == Ease::ThereAndBack) return Eased(Ease::InOutSine, 1 - std::abs(2 * t - 1));
  if (ease == Ease::Linear || t == 0 || t == 1) return t;

  const auto in = kFamilies[int(ease) / kForms];
  switch (Ease(int(ease) % kForms)) {
    case Ease::InSine: return in(t);
    case Ease::OutSine: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace qv
