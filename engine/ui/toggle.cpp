/*
 * Keeps an on/off state and its checkmark in step; the checkmark is refreshed on every call, but
 * listeners hear only real changes.
 */
#include "engine/ui/toggle.h"

namespace qv {

bool Toggle::IsOn() const { return isOn; }

void Toggle::SetOn(bool on, Announce announce) {
  const bool changed = std::exchange(isOn, on) != on;
  Show();
  if (changed && announce == Announce::Yes) onValueChanged.Raise(on);
}

void Toggle::OnCreate() { Show(); }

void Toggle::OnTap(const Pointer&) { SetOn(!isOn); }

void Toggle::Show() {
  if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace qv
