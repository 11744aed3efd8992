/*
 * Ready-made tweens for common properties, each a thin wrapper that hands a getter and setter to
 * the generic ones; only the punch computes a motion of its own.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "packages/tween/tween.h"

namespace qv::Tweens {

Tween Alpha(CanvasGroup& group, float to, float seconds) { return Field(group, group.alpha, to, seconds); }

Tween Alpha(Graphic& graphic, float to, float seconds) { return Field(graphic, graphic.color.a, to, seconds); }

Tween AnchoredPosition(UiRect& rect, Vec2 to, float seconds) { return Field(rect, rect.anchoredPosition, to, seconds); }

Tween Scale(Object& object, Vec3 to, float seconds) {
  return To(object, to, seconds, std::bind_front(&Object::LocalScale, &object),
            std::bind_front(&Object::SetLocalScale, &object));
}

Tween PunchScale(Object& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // A swing is half a sine wave, to one side. Vibrato 10 over 0.5 s gives 5, and a whole number
  // makes the sine end at zero.
  const float swings = std::max(2.f, std::round(float(vibrato) * seconds));
  const auto begin = [=, &object] {
    return [=, &object, rest = object.LocalScale()](float t) {
      // Full height up to the first peak, then a straight decline to 0. With 5 swings the peak is
      // at t = 0.1, where the factor is 0.9 / 0.9 = 1.
      const float swing = std::sin(t * swings * kPi) * std::min(1.f, (1 - t) / (1 - 0.5f / swings));
      object.SetLocalScale(rest + amount * (swing < 0 ? swing * elasticity : swing));
    };
  };
  // The default ease would bend the time and make the swings uneven.
  return Prepared(object, seconds, begin).With(Ease::Linear);
}

}  // namespace qv::Tweens
