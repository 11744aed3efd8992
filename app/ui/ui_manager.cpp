/*
 * Shows one screen at a time and remembers the way back in the screens' own previousScreen links.
 * Opening and going back both cross-fade first and update currentActiveScreen last. At creation
 * the screens are gathered and hidden, and the main one opens later from OnStart if autoInit is
 * set.
 */
#include "app/ui/ui_manager.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace qv::VELMORAX::UISystem {

UIManager* UIManager::Instance() { return Scenes::FindOnce(instance); }

void UIManager::Setup() {
  allScreens.clear();
  for (UIScreen* screen : GetAllScreens()) {
    screen->easeType = easeType;
    screen->screenShowAnimationDuration = screenShowAnimationDuration;
    allScreens.push_back(screen);
  }
}

std::vector<UIScreen*> UIManager::GetAllScreens() const { return Owner().GetAllInChildren<UIScreen>(); }

void UIManager::OpenScreen(UIScreen* screen) {
  if (!screen || screen->isActive) return;
  CrossFadeTo(*screen);
  if (currentActiveScreen && !currentActiveScreen->disableGoingBack) screen->previousScreen = currentActiveScreen;
  currentActiveScreen = screen;
}

void UIManager::OpenPreviosScreen() {
  if (!currentActiveScreen || !currentActiveScreen->previousScreen || currentActiveScreen->disableGoingBack) return;
  // Copied, because the link it comes from is cleared below.
  const Ref<UIScreen> target = currentActiveScreen->previousScreen;
  CrossFadeTo(*target);
  // Going back uses up the link; the target keeps its own, so a further step back can follow.
  currentActiveScreen->previousScreen = nullptr;
  currentActiveScreen = target;
}

void UIManager::OnCreate() {
  instance = this;
  Setup();
  for (UIScreen* screen : allScreens) screen->HideScreen(true);
}

void UIManager::OnStart() {
  if (autoInit) StartRoutine(OpenMainScreen());
}

void UIManager::OnUpdate() {
  if (enableSystemBackPress && Input::Pressed(Key::Escape)) OpenPreviosScreen();
}

Routine UIManager::OpenMainScreen() {
  co_await EndOfFrame();
  OpenScreen(mainScreen);
}

void UIManager::CrossFadeTo(UIScreen& screen) {
  // Checks every screen, since one still fading out is active as well; it may even be the target,
  // and then ShowScreen, coming last, replaces its fade.
  for (UIScreen* shown : allScreens) {
    if (shown && shown->isActive) shown->HideScreen(false);
  }
  screen.ShowScreen();
  activeScreenChanged.Raise(&screen);
}

}  // namespace qv::VELMORAX::UISystem
