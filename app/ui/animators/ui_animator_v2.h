#pragma once

#include <vector>

#include "app/ui/animators/channel.h"

namespace qv {

// Plays one of its element's animations. A track that is interrupted jumps to its end, so nothing is left halfway.
class UIAnimatorV2 : public Component {
 public:
  template <class T, int kRest = 0>
  struct Track {
    bool animate = false;
    T from = T(kRest);
    T to = T(kRest);
    Ease easeType = Ease::Linear;
    float duration = 0;
    float startDelay = 0;
    bool applyFromPropertyBeforeStart = true;
    Event<> OnAnimationStart;
    Event<> OnAnimationEnd;
  };

  using Position = Track<Vec3>;
  using Rotation = Track<Vec3>;  // 720 degrees turns twice
  using Scale = Track<Vec3, 1>;
  using Size = Track<Vec3, 1>;
  using Alpha = Track<float, 1>;

  struct Animation {
    Position position;
    Rotation rotation;
    Scale scale;
    Size size;
    Alpha alpha;
  };

  bool ignoreTimeScale = false;
  bool animateOnEnable = true;
  int onEnableAnimationIndex = 0;
  std::vector<Animation> animations;

  void PlayAnimation(int animationIndex);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartTrack(Channel channel, const auto& track);

  void VisitCurrent(Channel channel, auto visit) { VisitTrack(animations.at(currentAnimation), channel, visit); }

  int currentAnimation = 0;
  std::array<Tween, kChannels.size()> tweens;
};

}  // namespace qv
