#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "progression/rewards/reward_item_view.h"

namespace qv {

// One reward in the pop-up.
class ReceivedRewardItem : public Component {
 public:
  struct Properties {
    int count = 0;
    std::string spriteResourcePath;
    RewardItemView::Reward rewardType = RewardItemView::Reward::MainCash;

    // With the everyday picture of gold, diamonds or experience.
    static Properties Of(RewardItemView::Reward type, int count);

    // Gives the player the gold, diamonds or experience that this shows.
    void Grant() const;
  };

  Ref<Image> itemImage;
  Ref<Label> itemCountText;
  Ref<Object> carImage;
  Ref<CanvasGroup> canvasGroup;
  Ref<UiRect> mainRectTransform;

  void Setup(const Properties& props, float animationStartDelay);

 protected:
  NEEDS_WIRING(itemImage, itemCountText, carImage, canvasGroup, mainRectTransform)
};

}  // namespace qv
