#pragma once

#include <vector>

#include "app/ui/ui_screen.h"

namespace qv {
namespace VELMORAX::UISystem {

// Keeps one of the screens below its object current, and the way back from it.
class UIManager : public Component {
 public:
  static inline Ref<UIManager> instance;

  bool autoInit = true;  // opens the main screen at the end of its first frame
  Ref<UIScreen> mainScreen;
  Ease easeType = Ease::OutCubic;
  float screenShowAnimationDuration = 0.5f;
  Ref<UIScreen> currentActiveScreen;
  Event<UIScreen*> activeScreenChanged;  // with the new screen, while the old one is still current
  bool enableSystemBackPress = false;

  static UIManager* Instance();

  void Setup();
  std::vector<UIScreen*> GetAllScreens() const;

  // Ignores a screen that is shown or still fading out.
  void OpenScreen(UIScreen* screen);
  void OpenPreviosScreen();

  void OnBackButtonPressed() { OpenPreviosScreen(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine OpenMainScreen();
  void CrossFadeTo(UIScreen& screen);

  std::vector<Ref<UIScreen>> allScreens;
};

}  // namespace VELMORAX::UISystem

using VELMORAX::UISystem::UIManager;

}  // namespace qv
