/*
 * Declares the pop-up's component, in which ShowItems starts a showing, a private routine ends the
 * wait for the continue button, and the disable hook clears the entries.
 */
#pragma once

#include <vector>

#include "app/ui/ui_screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "progression/rewards/received_reward_item.h"

namespace qv {

// The pop-up that shows what was just granted. It grants nothing itself.
class ReceivedRewardsScreen : public Component {
 public:
  Ref<UIScreen> thisScreen;
  Template itemPrefab;
  Ref<Object> itemsHolder;
  Ref<Button> continueButton;

  static ReceivedRewardsScreen* Instance() { return Scenes::FindOnce(instance); }

  void ShowItems(const std::vector<ReceivedRewardItem::Properties>& items);
  void OnContinueButtonClicked();

 protected:
  NEEDS_WIRING(thisScreen, itemPrefab, itemsHolder, continueButton)
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Suspends instead of blocking, so ShowItems returns before the button is unlocked.
  Routine AllowContinueAfter(float seconds);

  static inline Ref<ReceivedRewardsScreen> instance;
};

}  // namespace qv
