/*
 * Fills the chapters' grids when the screen is enabled, scrolls to the latest unlocked level and
 * shows the goals of the level that is picked. Clicks arrive through onLevelSelected;
 * OnLevelSelected keeps the choice, and LaunchLevel later hands it to GamePlayLevelManager and
 * loads the scene. The automatic scroll is a routine that starts a tween, and CancelAutoScroll
 * stops both when the player takes hold of the view or the grids are rebuilt or cleared.
 */
#include "gameplay/career/levels_menu.h"

#include <fmt/format.h>

#include "app/scene_loader.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "app/utilities.h"
#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/career/game_play_level_manager.h"
#include "gameplay/career/level_button.h"
#include "gameplay/career/levels_chapter.h"
#include "packages/localization/localization.h"

namespace qv {

namespace {

constexpr float kScrollSeconds = 0.4f;

void ShowGoal(Object& row, Label& figure, auto goal, std::string_view unit = {}) {
  row.SetActive(goal > 0);
  figure.text = fmt::format("{}{}", goal, unit);
}

}  // namespace

void LevelsMenuScrollInteraction::OnEnable() {
  WhileEnabled(Ref(Owner().Get<ScrollView>())->onInteracted, [this] { Interacted.Raise(); });
}

void LevelsMenu::OnEnable() {
  auto& scrollInteraction = scrollRect->Owner().GetOrAdd<LevelsMenuScrollInteraction>();
  WhileEnabled(scrollInteraction.Interacted, [this] { CancelAutoScroll(); });
  SetupLevels();
}

void LevelsMenu::SetupLevels() {
  // A scroll still under way would be aiming at a button that Setup is about to destroy.
  CancelAutoScroll();
  scrollRect->StopMovement();
  const LevelsChapter* latest = nullptr;
  for (LevelsChapter* chapter : chapters) {
    chapter->levelButtonPrefab = levelButtonPrefab;
    chapter->onLevelSelected = std::bind_front(&LevelsMenu::OnLevelSelected, this);
    chapter->Setup();
    // The highest chapterNumber wins, whatever the order of the list, and a chapter with nothing
    // unlocked is passed over.
    if (chapter->LastUnlockedLevelButton() && (!latest || chapter->chapterNumber > latest->chapterNumber)) {
      latest = chapter;
    }
  }
  if (latest) pendingScroll = StartRoutine(ScrollTo(latest->LastUnlockedLevelButton()));
}

void LevelsMenu::ClearLevels() {
  CancelAutoScroll();
  for (LevelsChapter* chapter : chapters) {
    if (chapter) chapter->Clear();
  }
}

void LevelsMenu::CancelAutoScroll() {
  // The scroll may be in either stage: waiting for its frame in the routine, or already moving in
  // the tween.
  pendingScroll.Stop();
  scrollTween.Stop();
}

Routine LevelsMenu::ScrollTo(Ref<LevelButton> target) {
  // The buttons have only just been created, so the layout gets a frame to place them before they
  // are measured. The target can be destroyed in that time, hence the check after it.
  co_await NextFrame();
  if (!target) co_return;
  ScrollView& view = *scrollRect;
  const auto centreOf = [&](const UiRect& rect) { return view.viewport->ScreenToLocal(rect.ScreenRect().Centre()).x; };
  const float from = view.Offset().x;
  const float offCentre = centreOf(*target->Owner().Get<UiRect>()) - centreOf(*view.viewport);
  // From an offset of 300, a button 250 right of the centre asks for 550, and a range of 500 holds
  // that to 500. The inner max keeps the clamp's bounds in order if the range is negative.
  const float to = std::clamp(from + offCentre, 0.f, std::max(view.Range().x, 0.f));
  if (std::abs(to - from) < 1) co_return;

  view.StopMovement();
  scrollTween = Tweens::Between(view, from, to, kScrollSeconds, [&view](float x) { view.SetOffset({x, 0}); });
  scrollTween.With(Ease::OutCubic).InRealTime();
}

void LevelsMenu::OnLevelSelected(int chapter, int level) {
  // Locked buttons send their clicks as well, and those stop here.
  if (!LevelsManager::IsLevelUnlocked(chapter, level)) return;
  selectedChapter = chapter;
  selectedLevel = level;
  const auto& goals = LevelsManager::Instance()->Level(chapter, level);
  goals.StoreTrafficMode();

  levelRequirementsView->SetActive(true);
  levelTitle->text = fmt::format("{} {}", ToUpper(Localization::Translate("Level")), level + 1);
  // The rewards are hidden once the level is completed, and also once the first level of the next
  // chapter is unlocked.
  rewardsForCompletionView->SetActive(!LevelsManager::IsLevelCompleted(chapter, level) &&
                                      !LevelsManager::IsLevelUnlocked(chapter + 1, 0));
  goldCoinsRewardText->text = UTILITIES::GetBeautifiedPrice(goals.goldCoinsReward, " ");
  experiencePointsRewardText->text = std::to_string(goals.experiencePointsReward);
  ShowGoals(goals);
  onLevelShown.Raise(goals);
}

void LevelsMenu::ShowGoals(const LevelsManager::LevelRequirements& goals) {
  ShowGoal(*levelTimeGO, *totalLevelTime, goals.totalTime);
  ShowGoal(*distanceGO, *totalDistance, goals.distance, " KM");
  ShowGoal(*highSpeedGO, *totalHighSpeed, goals.highSpeed);
  ShowGoal(*scoreGO, *totalScore, goals.score);
  ShowGoal(*opposideWayGO, *totalOpposideWay, goals.oppositeWay);
  ShowGoal(*nearMissesGO, *totalNearMisses, goals.nearMiss);
}

void LevelsMenu::HideLevelRequirementsView() { contentHolderAnimator->PlayAnimation(1); }

void LevelsMenu::LaunchLevel() const {
  // The choice is stored before the load, so that the new scene can find it.
  GamePlayLevelManager::enableLevelMode() = true;
  GamePlayLevelManager::chapter() = selectedChapter;
  GamePlayLevelManager::level() = selectedLevel;
  SceneLoader::LoadScene(LevelsManager::Instance()->GetMapIndex(selectedChapter, selectedLevel));
}

}  // namespace qv
