#pragma once

#include <vector>

#include "app/scene_loader.h"
#include "app/ui/ui_screen.h"
#include "engine/scene/object.h"

namespace qv {

class Label;
class PositionAnimator;

// Where a drive begins: the choice of mode, traffic and map, and the way to the leaderboards.
class GameModeSelectionMenu : public Component {
 public:
  Ref<Object> leaderboardsButton;
  Ref<Object> achievementsButton;
  Ref<Label> careerProgress;
  int selectedMapIndex = SceneLoader::HighwayGameScenesBuildIndexes[0];

  // Online play is for those who are signed in. The others get this notice.
  Ref<UIScreen> multiplayerModeScreen;
  Ref<Object> signInNoticeAlert;
  Ref<Object> mainContent, signInMessageAndroid, signInMessageiOS;
  Ref<Object> androidTroubleshoot, iosTroubleshoot;
  bool skipSignInForOtherPlatforms = false;

  void SelectGameMode(int index);     // 0 time attack, 1 endless, 2 free
  void SelectTrafficMode(int index);  // 0 two-way, 1 one-way

  void SelectMap(int index) { selectedMapIndex = index; }

  void StartGame() const { SceneLoader::LoadScene(selectedMapIndex); }

  // The first open world, alone.
  void OpenMultiplayerScene() const { SceneLoader::LoadScene(SceneLoader::OpenWorldGameScenesBuildIndexes[0]); }

  void OpenMultiplayerModeScreen();
  void SignIn();
  void OpenTroubleShootButtonClicked();

  void CloseSignInNotice() { signInNoticeAlert->SetActive(false); }

  void OpenLeaderboards();
  void OpenAchievements();

 protected:
  NEEDS_WIRING(leaderboardsButton, achievementsButton, careerProgress, multiplayerModeScreen, signInNoticeAlert,
               mainContent, signInMessageAndroid, signInMessageiOS, androidTroubleshoot, iosTroubleshoot)

  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowServiceButtons();
  void ShowNoticePage(const Object& page);
};

// Brings the modes' buttons in whenever their screen is shown.
class GameModeSelection : public Component {
 public:
  std::vector<Ref<PositionAnimator>> gameModesButtonsPositionAnimators;
  std::vector<Ref<PositionAnimator>> gameModesButtonsContentsPositionAnimators;  // in the same order

 protected:
  void OnEnable() override;
};

}  // namespace qv
