#pragma once

#include <functional>
#include <vector>

#include "engine/ui/image.h"

namespace qv {

// Shows one of several pages, and colours the button that belongs to it.
class TabManager : public Component {
 public:
  struct Tabs {
    std::vector<Ref<Object>> mainOptions;  // the buttons
    std::vector<Ref<Object>> gameObjects;  // the pages
    Color activeTabColor;
    Color inactiveTabColor;
  };

  bool activateDefaultTabOnAwake = true;
  int defaultActiveTab = 0;
  Tabs tabs;
  std::vector<Tabs> additionalOptions;  // more parts of the buttons, in colours of their own
  std::function<void(int)> onTabSelected;

  void SelectTab(int index, bool notify = true);

  // Colours the object's image and label. One that has neither is switched on or off instead.
  static void UpdateOption(Object& option, Color color, bool state);

 protected:
  void OnCreate() override;
};

// Gives one of several tabs its active colours or sprites.
class CustomTabManager : public Component {
 public:
  struct Option {
    Ref<Object> reference;
    Color activeColor;
    Color inActiveColor;
    Sprite activeSprite;  // when set, the sprites are used and not the colours
    Sprite inActiveSprite;
  };

  struct Tab : Option {
    std::vector<Option> additionalOptions;
  };

  int defaultActiveIndex = 0;
  std::vector<Tab> tabs;

  void SetOption(int index);

 protected:
  void OnCreate() override { SetOption(defaultActiveIndex); }
};

}  // namespace qv
