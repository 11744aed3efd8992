#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "packages/tween/ease.h"

namespace qv {

class CanvasGroup;
class Graphic;
class Object;
class UiRect;
struct TweenState;

// A value on its way. It plays from the moment it is made, in game time unless told otherwise, and ends with its
// target. Dropping the handle does not stop it, and a handle whose tween has ended does nothing.
//
//   fade = Tweens::Alpha(*canvasGroup, 0, 0.5f).With(Ease::OutCubic).OnComplete(*this, [this] { Hide(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  Tween& With(Ease ease);
  Tween& After(float delaySeconds);
  Tween& InRealTime(bool realTime = true);
  Tween& Looped(int laps = kForever);

  // Called only while `owner` exists. The start comes after the delay, and before the starting value is read.
  Tween& OnStart(const Trackable& owner, std::function<void()> callback);
  Tween& OnComplete(const Trackable& owner, std::function<void()> callback);

  bool IsActive() const;  // waiting or playing
  void Stop();            // where it is, with no callback
  void Complete();        // at its end, with the callbacks it still owes

 protected:
  friend class Sequence;

  std::weak_ptr<TweenState> state;
};

// Tweens on one timeline, whose clock they follow. Give each its ease, delay and laps before adding it.
//
//   Sequence(*this).Then(slide).Alongside(fade).Pause(1).Then(shrink).InRealTime();
class Sequence : public Tween {
 public:
  explicit Sequence(const Trackable& target);

  Sequence& Then(const Tween& tween);       // after all before it
  Sequence& Alongside(const Tween& tween);  // from the start of the one added last
  Sequence& At(float seconds, const Tween& tween);
  Sequence& At(float seconds, std::function<void()> callback);
  Sequence& Pause(float seconds);
};

// A tween's target is the first argument. Those that are given no starting value read it when they start.
namespace Tweens {

// `apply` gets the eased progress: 0 at the start, 1 at the end.
Tween Progress(const Trackable& target, float seconds, std::function<void(float)> apply);

// The same, with `apply` made by `begin` when the tween starts.
Tween Prepared(const Trackable& target, float seconds, std::function<std::function<void(float)>()> begin);

// Unlike Lerp it follows an ease beyond the ends, and it lands exactly.
template <class T>
T Mix(const T& from, const T& to, float progress) {
  return from * (1 - progress) + to * progress;
}

template <class T>
Tween Between(const Trackable& target, T from, T to, float seconds, auto set) {
  return Progress(target, seconds, [=](float progress) { set(Mix(from, to, progress)); });
}

template <class T>
Tween To(const Trackable& target, T to, float seconds, auto get, auto set) {
  return Prepared(target, seconds,
                  [=] { return [=, from = T(get())](float progress) { set(Mix(from, to, progress)); }; });
}

// `field` is a member of the target.
template <class T>
Tween Field(const Trackable& target, T& field, const std::type_identity_t<T>& to, float seconds) {
  return To(
      target, to, seconds, [&field] { return field; }, [&field](const T& value) { field = value; });
}

Tween Alpha(CanvasGroup& group, float to, float seconds);
Tween Alpha(Graphic& graphic, float to, float seconds);
Tween AnchoredPosition(UiRect& rect, Vec2 to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);

// Springs out by `amount` and settles where it began, in `vibrato` swings a second. `elasticity` (0 to 1) is how far it
// swings to the other side.
Tween PunchScale(Object& object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

void StopAll(const Trackable& target);

}  // namespace Tweens

}  // namespace qv
