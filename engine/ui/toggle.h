#pragma once

#include "engine/ui/control.h"

namespace qv {

class Toggle : public Control {
 public:
  Ref<Object> checkmark;  // active while on
  Event<bool> onValueChanged;

  bool IsOn() const;
  void SetOn(bool on, Announce announce = Announce::Yes);
};

}  // namespace qv
