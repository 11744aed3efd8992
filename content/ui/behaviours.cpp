/*
 * Attaches small components and animations to a widget's object, which then act without further
 * calls from the builder. They run on the object's enabling and late updates, so they rest while
 * it is inactive.
 */
#include "content/ui/behaviours.h"

#include "app/ui/animators/ui_animator_v2.h"
#include "engine/ui/canvas.h"

namespace qv {
namespace {

// Shared by the pop on arrival and the fade on leaving.
constexpr float kPopSeconds = 0.3f;

class Refresher : public Component {
 public:
  std::function<void()> refresh;

 protected:
  void OnEnable() override { refresh(); }
};

class Watcher : public Component {
 public:
  Ref<CanvasGroup> group;
  std::function<bool()> condition;

 protected:
  // True becomes an alpha of 1 and false of 0. The object stays active, for this check would stop
  // along with it.
  void OnLateUpdate() override { group->alpha = condition(); }
};

class Leaver : public Component {
 public:
  explicit Leaver(float seconds) : seconds(seconds) {}

 protected:
  void OnEnable() override { secondsLeft = seconds; }

  void OnLateUpdate() override {
    secondsLeft -= Clock::RealDelta();
    // Alpha is left alone until the last 0.3 s, then follows the time left: 0.15 s gives 0.5.
    if (secondsLeft < kPopSeconds) Owner().GetOrAdd<CanvasGroup>().alpha = Clamp01(secondsLeft / kPopSeconds);
    if (secondsLeft <= 0) Owner().SetActive(false);
  }

 private:
  float seconds;
  float secondsLeft = 0;
};

}  // namespace

Widget WhenShown(const Widget& widget, std::function<void()> refresh) {
  widget.Add<Refresher>().refresh = std::move(refresh);
  return widget;
}

Widget SeenWhile(const Widget& widget, std::function<bool()> condition) {
  auto& watcher = widget.Add<Watcher>();
  watcher.group = widget.Add<CanvasGroup>();
  watcher.condition = std::move(condition);
  return widget;
}

Widget FadingAfter(const Widget& widget, float seconds) {
  widget.Add<Leaver>(seconds);
  return widget;
}

Widget PoppingIn(const Widget& widget, float fromScale, float delaySeconds) {
  auto& animator = widget.Add<UIAnimatorV2>();
  animator.ignoreTimeScale = true;
  auto& pop = animator.animations.emplace_back();
  // OutBack overshoots the full size before it settles, while the alpha eases in without
  // overshooting.
  pop.scale = {.animate = true, .from = Vec3(fromScale), .easeType = Ease::OutBack, .duration = kPopSeconds};
  pop.alpha = {.animate = true, .from = 0, .easeType = Ease::OutCubic, .duration = kPopSeconds};
  pop.scale.startDelay = pop.alpha.startDelay = delaySeconds;
  return widget;
}

}  // namespace qv
