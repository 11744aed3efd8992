#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "gameplay/career/levels_manager.h"
#include "packages/tween/tween.h"

namespace qv {

class Label;
class LevelButton;
class LevelsChapter;
class ScrollView;
class UIAnimatorV2;

// Beside a scroll view: tells when the player takes hold of it, by a drag or the wheel.
class LevelsMenuScrollInteraction : public Component {
 public:
  Event<> Interacted;

 protected:
  void OnEnable() override;
};

// The career's screen: the chapters side by side, scrolled to the latest level, and the goals of the one that is
// chosen.
class LevelsMenu : public Component {
 public:
  Ref<ScrollView> scrollRect;
  std::vector<Ref<LevelsChapter>> chapters;
  Template levelButtonPrefab;

  Ref<Object> levelRequirementsView;
  Ref<UIAnimatorV2> contentHolderAnimator;  // its second animation closes the view
  Ref<Label> levelTitle;
  Ref<Object> rewardsForCompletionView;
  Ref<Label> goldCoinsRewardText, experiencePointsRewardText;
  Ref<Label> totalLevelTime, totalDistance, totalHighSpeed, totalScore, totalOpposideWay, totalNearMisses;
  Ref<Object> levelTimeGO, distanceGO, highSpeedGO, scoreGO, opposideWayGO, nearMissesGO;

  Event<const LevelsManager::LevelRequirements&> onLevelShown;

  void SetupLevels();
  void ClearLevels();
  void CancelAutoScroll();

  void OnLevelSelected(int chapter, int level);
  void HideLevelRequirementsView();
  void LaunchLevel() const;

 protected:
  NEEDS_WIRING(scrollRect, levelButtonPrefab, levelRequirementsView, contentHolderAnimator, levelTitle,
               rewardsForCompletionView, goldCoinsRewardText, experiencePointsRewardText, totalLevelTime, totalDistance,
               totalHighSpeed, totalScore, totalOpposideWay, totalNearMisses, levelTimeGO, distanceGO, highSpeedGO,
               scoreGO, opposideWayGO, nearMissesGO)

  void OnEnable() override;

  void OnDisable() override { ClearLevels(); }

 private:
  Routine ScrollTo(Ref<LevelButton> target);
  void ShowGoals(const LevelsManager::LevelRequirements& goals);

  int selectedChapter = 0;
  int selectedLevel = 0;
  RoutineHandle pendingScroll;
  Tween scrollTween;
};

}  // namespace qv
