#pragma once

#include <string>
#include <vector>

#include "app/ui/animators/channel.h"

namespace qv {
namespace VELMORAX {

// Plays one of its element's animations. Each track waits its delay in game time, then moves in real time.
class UIAnimator : public Component {
 public:
  struct Properties {
    bool animateOnEnable = true;
    int onEnableAnimationIndex = 0;
  };

  struct Time {
    float duration = 0;
    float startDelay = 0;
  };

  struct AnimationProperties {
    bool animate = false;
    Ease easeType = Ease::InOutSine;
    Time time;
    bool applyFromPropertyBeforeStart = true;  // only the alpha heeds it
  };

  template <class T, int kRest = 0>
  struct Track {
    T from = T(kRest);
    T to = T(kRest);
    AnimationProperties animationProperties;
    Event<> OnAnimationEnd;
  };

  using Position = Track<Vec3>;
  using Rotation = Track<Vec3>;
  using Scale = Track<Vec3, 1>;
  using Size = Track<Vec2>;
  using Alpha = Track<float>;

  struct Animation {
    std::string uniqueKey;  // for its author; animations are played by index
    Position position;
    Rotation rotation;
    Scale scale;
    Size size;
    Alpha alpha;
  };

  Properties properties;
  std::vector<Animation> animations;

  void PlayAnimation(int animationIndex);
  Animation* GetAnimation(int animationIndex);

 protected:
  void OnEnable() override;

 private:
  Routine PlayAfter(float delay, Channel channel);

  int currentAnimation = 0;
  std::array<Tween, kChannels.size()> tweens;
};

}  // namespace VELMORAX

using VELMORAX::UIAnimator;

}  // namespace qv
