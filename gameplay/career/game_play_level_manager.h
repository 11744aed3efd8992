#pragma once

#include "engine/scene/object.h"
#include "gameplay/career/levels_manager.h"

namespace qv {

class GameSceneManager;
class Label;
class LevelRequirementsStatus;
class QZ_PlayerHandler;
class Slider;

// Runs a career level inside a highway run: measures the run against the goals, and ends it, once, when all are reached
// or the time is up. In any other drive it switches its object off.
class GamePlayLevelManager : public Component {
 public:
  Ref<GameSceneManager> gameSceneManager;
  Ref<LevelRequirementsStatus> timerReq;
  Ref<LevelRequirementsStatus> scoreReq;
  Ref<LevelRequirementsStatus> distanceReq;
  Ref<LevelRequirementsStatus> highSpeedReq;
  Ref<LevelRequirementsStatus> wrongWayReq;
  Ref<LevelRequirementsStatus> nearMissReq;
  Ref<Object> levelProgressView;
  Ref<Label> percentText;
  Ref<Slider> progressSlider;

  bool checkProgress = false;
  bool isLevelModeEnabled = false;
  bool isLevelInteriorModeOnly = false;
  LevelsManager::LevelRequirements levelRequirements;

  static GamePlayLevelManager* Instance() { return instance; }

  // These three are kept across scene loads. The first asks the next highway scene to run the level, and is used up.
  static bool& enableLevelMode();
  static int& chapter();
  static int& level();

  static void SetupForNextLevel();
  static void UnlockNextLevel();
  static bool IsLastLevel();
  static void UnlockAchievement(int chapter);

  float Progress() const { return progressValue; }  // 0 to 1

  bool IsCompleted() const { return hasCalledLevelCompletion; }

  // This run completed the level for the first time.
  bool WasLevelRewardGrantedThisRun() const { return rewardGranted; }

 protected:
  NEEDS_WIRING(gameSceneManager, timerReq, scoreReq, distanceReq, highSpeedReq, wrongWayReq, nearMissReq,
               levelProgressView, percentText, progressSlider)

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void BeginLevel();
  void StandAside();
  void Measure(const QZ_PlayerHandler& player);
  void ShowProgress(const LevelsManager::LevelRequirements& reached);
  void ShowTimeLeft();
  void Complete();

  static inline Ref<GamePlayLevelManager> instance;

  float totalTimePassed = 0;
  float progressValue = 0;
  bool hasCalledLevelCompletion = false;
  bool rewardGranted = false;
};

}  // namespace qv
