/*
 * Runs the layout editor: it finds the items below it at the start, switches their editing on and
 * off, and lets two sliders change the selected one. SetCustomizationMode passes the mode on
 * through SetUpItems and shows or hides the editor's views. Slider changes go straight to the
 * active item, while saving and resetting act on the items whose parent is active.
 */
#include "gameplay/controls/input_controls_customization_manager.h"

#include "app/settings/settings_manager.h"
#include "app/ui/animators/ui_animator_v2.h"
#include "app/ui/ui_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gameplay/controls/input_controls_item.h"

namespace qv {

namespace {

constexpr float kSmallestScale = InputControlsItem::kSmallestScale;
constexpr int kClosingAnimation = 1;
constexpr int kOpeningAnimation = 2;

// Those of the other controller types are left alone.
bool IsInUse(const InputControlsItem& item) { return item.Owner().Parent()->ActiveInHierarchy(); }

// Rounds down, so 0.759 reads 75%.
std::string Percent(float share) { return fmt::format("{}%", FloorToInt(share * 100)); }

}  // namespace

void InputControlsCustomizationManager::SetCustomizationMode(bool enable) {
  enableCustomizationMode = enable;
  // The tool panel counts as open whenever the mode is set, so the next click on its button plays
  // the closing animation.
  isControlsPanelOpen = true;
  ResetActiveItem();
  SetUpItems();
  customizationView->SetActive(enable);
  customizationViewContent->SetActive(enable);
}

void InputControlsCustomizationManager::SetActiveItem(InputControlsItem& item) {
  // This has to come before the sliders move. With no active item, a change raised by SetValue
  // touches only the labels and cannot write the new item's values into the one selected before.
  ResetActiveItem();
  alphaSlider->SetValue(item.properties.alpha);
  // The reverse of OnScaleChanged: a scale of kSmallestScale + 0.3 puts the slider at 0.3.
  scaleSlider->SetValue(Clamp01(item.properties.scale - kSmallestScale));
  activeItem = item;
  item.MarkSelected(true);
  EnableSliders(true);
}

void InputControlsCustomizationManager::ResetActiveItem() {
  if (activeItem) activeItem->MarkSelected(false);
  activeItem = nullptr;
  EnableSliders(false);
}

void InputControlsCustomizationManager::SaveButtonClicked() {
  for (const auto& item : inputControlsItems) {
    if (IsInUse(*item)) item->SaveSettings();
  }
}

void InputControlsCustomizationManager::ResetButtonClicked() {
  for (const auto& item : inputControlsItems) {
    if (IsInUse(*item)) item->ResetSettings();
  }
  // Dropping the selection keeps the sliders from still offering the values from before the reset.
  ResetActiveItem();
}

void InputControlsCustomizationManager::GoBackButtonClicked() {
  // Nothing is saved on the way out; SaveSettings is called only from SaveButtonClicked.
  SetCustomizationMode(false);
  UIManager::Instance()->OpenScreen(pauseScreen);
}

void InputControlsCustomizationManager::OnControlPanelOpenCloseButtonClicked() {
  controlsPanelAnimator->PlayAnimation(isControlsPanelOpen ? kClosingAnimation : kOpeningAnimation);
  isControlsPanelOpen = !isControlsPanelOpen;
}

void InputControlsCustomizationManager::OnStart() {
  for (InputControlsItem* item : Owner().GetAllInChildren<InputControlsItem>()) {
    item->inputControlsCustomizationManager = this;
    // The parent's name tells apart controls that share a name under different parents. It is
    // filled in before SetUpItems calls Setup on the items.
    item->prefsName = fmt::format("{} | {}", item->Owner().Parent()->name, item->Owner().name);
    inputControlsItems.emplace_back(item);
  }
  SetUpItems();
  scaleSlider->onValueChanged.Subscribe(*this, [this](float value) { OnScaleChanged(value); });
  alphaSlider->onValueChanged.Subscribe(*this, [this](float value) { OnAlphaChanged(value); });
}

void InputControlsCustomizationManager::SetUpItems() {
  // Loaded again on each call, so a gearbox setting changed since the last one reaches the items.
  const bool manualGears = !SettingsManager::Instance()->LoadSettings().automaticGearboxEnabled;
  for (const auto& item : inputControlsItems) {
    item->enableCustomizationMode = enableCustomizationMode;
    item->manualGearsEnabled = manualGears;
    item->Setup();
  }
}

void InputControlsCustomizationManager::EnableSliders(bool enable) {
  for (CanvasGroup* group : {scaleCG.Get(), alphaCG.Get()}) {
    group->alpha = enable ? 1 : 0.5f;
    group->interactable = group->blocksRaycasts = enable;
  }
}

void InputControlsCustomizationManager::OnScaleChanged(float value) {
  const float scale = Clamp01(value) + kSmallestScale;
  scaleValue->text = Percent(scale);
  // With nothing selected, a slider change updates only its label.
  if (activeItem) activeItem->SetScale(scale);
}

void InputControlsCustomizationManager::OnAlphaChanged(float value) {
  alphaValue->text = Percent(value);
  if (activeItem) activeItem->SetAlpha(value);
}

}  // namespace qv
