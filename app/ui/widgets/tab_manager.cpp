/*
 * Both managers first give every tab its inactive look and then dress the chosen one, so the
 * earlier choice need not be known. TabManager also switches pages and notifies; CustomTabManager
 * changes looks alone.
 */
#include "app/ui/widgets/tab_manager.h"

namespace qv {
namespace {

// False if it has nothing to colour.
bool Paint(Object& object, Color color) {
  object.ForEach<Graphic>([&](Graphic& graphic) { graphic.color = color; });
  // Tells UpdateOption whether there was a graphic, so that it can fall back on switching the
  // object.
  return object.Get<Graphic>();
}

void Highlight(const TabManager::Tabs& tabs, int index) {
  for (Object* option : tabs.mainOptions) TabManager::UpdateOption(*option, tabs.inactiveTabColor, false);
  TabManager::UpdateOption(*tabs.mainOptions.at(index), tabs.activeTabColor, true);
}

void Dress(const CustomTabManager::Option& option, bool active) {
  // The active sprite alone decides between sprites and colours, for the inactive look as well.
  if (!option.activeSprite) {
    Paint(*option.reference, active ? option.activeColor : option.inActiveColor);
  } else if (auto* image = option.reference->Get<Image>()) {
    image->sprite = active ? option.activeSprite : option.inActiveSprite;
  }
}

void DressTab(const CustomTabManager::Tab& tab, bool active) {
  Dress(tab, active);
  for (const auto& option : tab.additionalOptions) Dress(option, active);
}

}  // namespace

void TabManager::SelectTab(int index, bool notify) {
  // A negative index turns into a huge size_t and fails this check, as it does the one for the
  // buttons. Pages and buttons are checked apart, so either list may be shorter or empty.
  if (size_t(index) < tabs.gameObjects.size()) {
    for (Object* page : tabs.gameObjects) page->SetActive(false);
    tabs.gameObjects[index]->SetActive(true);
  }
  if (size_t(index) < tabs.mainOptions.size()) {
    Highlight(tabs, index);
    for (const Tabs& additional : additionalOptions) Highlight(additional, index);
  }
  // Reached even when the index matched no page or button.
  if (notify && onTabSelected) onTabSelected(index);
}

void TabManager::UpdateOption(Object& option, Color color, bool state) {
  if (!Paint(option, color)) option.SetActive(state);
}

void TabManager::OnCreate() {
  if (activateDefaultTabOnAwake) SelectTab(defaultActiveTab);
}

void CustomTabManager::SetOption(int index) {
  for (const Tab& tab : tabs) DressTab(tab, false);
  DressTab(tabs.at(index), true);
}

}  // namespace qv
