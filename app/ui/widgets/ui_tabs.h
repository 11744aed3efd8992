#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

// Choices of one among several that show their state by switching between two child objects.
namespace qv {
namespace VELMORAX::UISystem {

class UITab : public Component {
 public:
  bool isActiveNow = false;
  Ref<Object> defaultState;  // either may be missing
  Ref<Object> activeState;
  Event<> OnDefaultState;
  Event<> OnActiveState;

  void SetStateActive(bool active);
};

class UITabManager : public Component {
 public:
  std::vector<Ref<UITab>> tabs;
  bool activateDefaultTabOnEnable = false;
  Ref<UITab> defaultTab;
  std::function<void(int)> OnTabSelected;
  int activeTabIndex = 0;

  void SelectTab(UITab* tab);                 // calls OnTabSelected before the tab shows as active
  void SelectTab(int tabIndex, bool notify);  // calls it afterwards

  void SetDefaultTab(UITab* tab) { defaultTab = tab; }

 protected:
  void OnEnable() override;
};

class UIRadioToggle : public Component {
 public:
  Ref<Object> activeState;
  Ref<Object> defaultState;

  void SetSelected(bool isSelected);
};

class UIRadioToggleGroup : public Component {
 public:
  std::function<void(int)> OnToggleSwitched;
  std::vector<Ref<UIRadioToggle>> options;
  bool applyDefaultOption = false;
  Ref<UIRadioToggle> defaultOption;
  int selectedOptionIndex = 0;

  // Without notifying, only the look changes: `selectedOptionIndex` stays.
  void SelectOption(UIRadioToggle* option, bool notify = true);

  void SelectOption(int index) { SelectOption(options.at(index), false); }

 protected:
  void OnEnable() override;
};

}  // namespace VELMORAX::UISystem

using VELMORAX::UISystem::UIRadioToggle;
using VELMORAX::UISystem::UIRadioToggleGroup;
using VELMORAX::UISystem::UITab;
using VELMORAX::UISystem::UITabManager;

}  // namespace qv
