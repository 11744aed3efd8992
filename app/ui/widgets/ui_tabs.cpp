/*
 * Switches every choice but one to its default state and the chosen one to its active state. Tabs
 * also raise events of their own, while radio toggles only swap their objects.
 */
#include "app/ui/widgets/ui_tabs.h"

namespace qv::VELMORAX::UISystem {
namespace {

void ShowState(Object* activeState, Object* defaultState, bool active) {
  if (activeState) activeState->SetActive(active);
  if (defaultState) defaultState->SetActive(!active);
}

}  // namespace

void UITab::SetStateActive(bool active) {
  isActiveNow = active;
  ShowState(activeState, defaultState, active);
  (active ? OnActiveState : OnDefaultState).Raise();
}

// Null switches every tab off and keeps activeTabIndex. A tab that is not in the list still
// becomes active, but without a new index or a callback.
void UITabManager::SelectTab(UITab* tab) {
  for (int i = 0; i < std::ssize(tabs); ++i) {
    if (tabs[i] != tab) {
      tabs[i]->SetStateActive(false);
    } else {
      activeTabIndex = i;
      // Called within the loop, so tabs later in the list may still show as active at this point.
      if (OnTabSelected) OnTabSelected(i);
    }
  }
  if (tab) tab->SetStateActive(true);
}

void UITabManager::SelectTab(int tabIndex, bool notify) {
  // Looked up first, so that a bad index throws before any tab has changed.
  UITab& chosen = *tabs.at(tabIndex);
  for (UITab* tab : tabs) {
    if (tab != &chosen) tab->SetStateActive(false);
  }
  chosen.SetStateActive(true);
  activeTabIndex = tabIndex;
  if (notify && OnTabSelected) OnTabSelected(tabIndex);
}

void UITabManager::OnEnable() {
  if (activateDefaultTabOnEnable) SelectTab(defaultTab);
}

void UIRadioToggle::SetSelected(bool isSelected) { ShowState(activeState, defaultState, isSelected); }

void UIRadioToggleGroup::SelectOption(UIRadioToggle* option, bool notify) {
  for (int i = 0; i < std::ssize(options); ++i) {
    options[i]->SetSelected(false);
    // An option outside the list leaves the index alone, and the callback below then reports the
    // earlier one.
    if (notify && options[i] == option) selectedOptionIndex = i;
  }
  if (option) option->SetSelected(true);
  if (notify && OnToggleSwitched) OnToggleSwitched(selectedOptionIndex);
}

void UIRadioToggleGroup::OnEnable() {
  if (applyDefaultOption) SelectOption(defaultOption, false);
}

}  // namespace qv::VELMORAX::UISystem
