#pragma once

#include <string>

#include "engine/ui/image.h"

namespace qv {

// One day of the calendar.
class RewardItemView : public Component {
 public:
  enum class Reward { MainCash, PremiumCash, Car, ExperiencePoints };
  enum class RewardStatus { Received, Current, Waiting };

  Reward rewardType = Reward::MainCash;
  int rewardCount = 0;
  int rewardId = 0;                // of the car
  std::string spriteResourcePath;  // for the pop-up, unless it is gold or diamonds
  RewardStatus rewardStatus = RewardStatus::Waiting;

  Ref<Image> background;
  Color defaultColor, activeColor;
  Ref<Object> glowImage, receivedOverlay;

  void UpdateReward(RewardStatus status) {
    rewardStatus = status;
    background->color = status == RewardStatus::Current ? activeColor : defaultColor;
    glowImage->SetActive(status != RewardStatus::Received);
    receivedOverlay->SetActive(status == RewardStatus::Received);
  }

 protected:
  NEEDS_WIRING(background, glowImage, receivedOverlay)
};

}  // namespace qv
