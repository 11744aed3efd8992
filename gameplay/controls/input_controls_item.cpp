/*
 * Keeps one on-screen control's position, scale and opacity in properties, loads and stores them
 * in Prefs under keys that begin with prefsName, and pushes them onto the object through Apply.
 * Moves and resizes are tried out and rolled back if the control would cover a forbidden area,
 * while an opacity change goes straight through. In customization mode a press picks the control
 * and a drag moves it. Edits reach Prefs only through SaveSettings, and prefsName and both mode
 * flags must be set before Setup, which depends on them.
 */
#include "gameplay/controls/input_controls_item.h"

#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "gameplay/controls/game_button.h"
#include "gameplay/controls/input_controls_customization_manager.h"
#include "packages/vehicle/input/held_control.h"

namespace qv {

namespace {

// Even a control that is invisible in play must be found while editing.
constexpr float kFaintestWhileEditing = 0.2f;

}  // namespace

// Can run again after a flag changes, but each run reloads from Prefs and so drops edits that were
// not saved.
void InputControlsItem::Setup() {
  LoadSettings();
  Apply();
  if (auto* button = Owner().Get<GameButton>() ? Owner().Get<Button>() : nullptr) {
    button->interactable = !enableCustomizationMode;
  }
  if (auto* held = Owner().Get<HeldControl>()) held->locked = enableCustomizationMode;
}

void InputControlsItem::SaveSettings() const {
  Prefs::SetInts(prefsName + "_position", {RoundToInt(properties.position.x), RoundToInt(properties.position.y)});
  Prefs::SetFloat(prefsName + "_scale", properties.scale);
  Prefs::SetFloat(prefsName + "_alpha", properties.alpha);
}

void InputControlsItem::ResetSettings() {
  properties.position = DefaultPosition();
  properties.scale = 1;
  properties.alpha = properties.defaultAlpha;
  Apply();
}

void InputControlsItem::SetPosition(Vec2 position) {
  Properties moved = properties;
  moved.position = position;
  ApplyUnlessOverlapping(moved);
}

void InputControlsItem::SetScale(float scale) {
  Properties scaled = properties;
  scaled.scale = scale;
  ApplyUnlessOverlapping(scaled);
}

void InputControlsItem::SetAlpha(float alpha) {
  properties.alpha = alpha;
  Apply();
}

void InputControlsItem::MarkSelected(bool selected) {
  auto* gameButton = Owner().Get<GameButton>();
  if (!gameButton) return;
  gameButton->isSelectedForCustomization = selected;
  gameButton->Tint(selected ? inputControlsCustomizationManager->activeItemColor : gameButton->pointerExit);
}

void InputControlsItem::OnPointerDown(const Pointer& pointer) {
  if (!enableCustomizationMode) return;
  // Remembers where on the control the finger landed, so that the first drag does not snap the
  // control to the finger. Pressed at x 110 with the control at 100, the offset is 10, and a drag
  // to 150 puts the control at 140.
  inputOffset = GetCanvasNormalizedPosition(pointer.position) - properties.position;
  inputControlsCustomizationManager->SetActiveItem(*this);
}

void InputControlsItem::OnDrag(const Pointer& pointer) {
  if (enableCustomizationMode) SetPosition(GetCanvasNormalizedPosition(pointer.position) - inputOffset);
}

Vec2 InputControlsItem::DefaultPosition() const {
  return manualGearsEnabled ? properties.defaultPositionWithShiftingGearsEnabled : properties.defaultPosition;
}

void InputControlsItem::LoadSettings() {
  const std::vector<int> stored = Prefs::GetInts(prefsName + "_position");
  // Anything but exactly two stored numbers, as before the first save, falls back to the default
  // for the current gearbox.
  properties.position = stored.size() == 2 ? Vec2(stored[0], stored[1]) : DefaultPosition();
  properties.scale = std::clamp(Prefs::GetFloat(prefsName + "_scale", 1), kSmallestScale, kLargestScale);
  properties.alpha = Prefs::GetFloat(prefsName + "_alpha", properties.defaultAlpha);
}

void InputControlsItem::Apply() {
  Owner().Get<UiRect>()->anchoredPosition = properties.position;
  Owner().SetLocalScale(Vec3(properties.scale * properties.defaultScale));
  // While editing, opacity 0 shows as 0.2 and 0.5 as 0.6. Only the shown value is lifted;
  // properties.alpha keeps the player's choice, so that is what gets saved.
  Owner().GetOrAdd<CanvasGroup>().alpha =
      enableCustomizationMode ? Lerp(kFaintestWhileEditing, 1.f, properties.alpha) : properties.alpha;
}

void InputControlsItem::ApplyUnlessOverlapping(const Properties& changed) {
  // The change must be applied before the test, because CheckOverlap measures the object's real
  // rectangle on screen, not the values in properties.
  const Properties previous = std::exchange(properties, changed);
  Apply();
  if (!CheckOverlap()) return;
  properties = previous;
  Apply();
}

bool InputControlsItem::CheckOverlap() const {
  const Rect own = Owner().Get<UiRect>()->ScreenRect();
  return std::ranges::any_of(inputControlsCustomizationManager->forbiddenAreas,
                             [&](const UiRect* area) { return own.Overlaps(area->ScreenRect()); });
}

Vec2 InputControlsItem::GetCanvasNormalizedPosition(Vec2 screenPoint) const {
  return inputControlsCustomizationManager->mainCanvasRect->ScreenToLocal(screenPoint);
}

}  // namespace qv
