/*
 * Holds two unrelated switches: one flips itself and drives colour and knob animators, the other
 * stores a given state and raises events for it. Both change their state before they tell
 * listeners, who can therefore read the new one.
 */
#include "app/ui/widgets/toggle_switch.h"

namespace qv {

void ToggleSwitch::Switch(bool notify, bool) {
  // Returns before the flip, so a call while inactive leaves isEnabled as it was.
  if (!Owner().ActiveInHierarchy()) return;
  if (!toggleBackgroundAnimator) toggleBackgroundAnimator = backgroundImage->Owner().GetOrAdd<ImageColorAnimator>();
  if (!knobPositionAnimator) knobPositionAnimator = knob->Owner().Get<PositionAnimator>();

  isEnabled = !isEnabled;
  toggleBackgroundAnimator->ChangeColorTo(isEnabled ? onBackgroundColor : offBackgroundColor);
  if (isEnabled) {
    knobPositionAnimator->AnimateIn();
  } else {
    knobPositionAnimator->AnimateOut();
  }
  if (notify && onToggle) onToggle(isEnabled);
}

void ToggleSwitch::OnStart() {
  button->onClick.Subscribe(*this, [this] { Switch(true); });
}

void VELMORAX::UISystem::ToggleSwitch::SetSwitchOn(bool on, bool notifyChange) {
  isSwitchON = on;
  if (notifyChange && OnSwitchStateChanged) OnSwitchStateChanged(on);
  (isSwitchON ? OnSwitchON : OnSwitchOFF).Raise();
}

void VELMORAX::UISystem::ToggleSwitch::OnEnable() {
  if (!button) button = Owner().Get<Button>();
  WhileEnabled(button->onClick, [this] { SetSwitchOn(!isSwitchON, true); });
  // Raises the event for the stored state, so listeners match it without OnSwitchStateChanged
  // being called.
  SetSwitchOn(isSwitchON, false);
}

}  // namespace qv
