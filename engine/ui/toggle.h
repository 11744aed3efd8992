/*
 * A control holding one on/off state, flipped by a tap or set by code, with an event for changes.
 */
#pragma once

#include "engine/ui/control.h"

namespace qv {

class Toggle : public Control {
 public:
  Ref<Object> checkmark;  // active while on
  Event<bool> onValueChanged;

  bool IsOn() const;
  void SetOn(bool on, Announce announce = Announce::Yes);

 protected:
  void OnCreate() override;
  void OnTap(const Pointer&) override;

 private:
  void Show();

  bool isOn = false;
};

}  // namespace qv
