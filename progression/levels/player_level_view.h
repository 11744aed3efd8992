#pragma once

#include "packages/localization/localization.h"
#include "progression/levels/player_level_up_screen.h"

namespace qv {

// The experience bar. It also claims the levels' rewards, once the interface has come to rest on one screen.
class PlayerLevelView : public Component {
 public:
  Ref<Label> levelNumberText;
  Ref<Image> levelProgressImage;
  Ref<Label> totalExperiencePointsText;
  Ref<PlayerLevelUpScreen> playerLevelUpScreen;
  float uiSettleSecondsBeforeLevelUp = 0.5f;

  Ref<Object> currentAndNextLevelView;
  Ref<Label> currentLevelText, nextLevelText, experiencePointsOverview;
  Ref<LocalizedText> xpRequiredParamsManager;

  Ref<Object> maxLevelReachedView;
  Ref<LocalizedText> maxLevelReachedTitleParamsManager;

 protected:
  NEEDS_WIRING(levelNumberText, levelProgressImage, totalExperiencePointsText, playerLevelUpScreen,
               currentAndNextLevelView, currentLevelText, nextLevelText, experiencePointsOverview,
               xpRequiredParamsManager, maxLevelReachedView, maxLevelReachedTitleParamsManager)

  void OnEnable() override;
  void OnDisable() override;

 private:
  static UIScreen* ActiveScreen();

  void OnExperienceChanged();
  void UpdateView();
  void StartClaimRoutine();
  Routine ClaimWhenSettled();
  void SubscribeToScreenChanges(bool subscribe);
  void OnActiveScreenChangedWhileClaimPending(UIScreen* screen);

  RoutineHandle claimRoutine;
  Ref<UIScreen> blockedScreen;  // opened along with the experience: the pop-up that announces it
  long claimPendingFrame = 0;
  bool subscribedToScreenChanges = false;
};

}  // namespace qv
