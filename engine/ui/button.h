#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace qv {

class Button : public Control {
 public:
  Event<> onClick;

  // Holding the key is holding a finger on the button, as long as a finger could reach it.
  std::optional<Key> shortcut;

 protected:
  void OnTap(const Pointer&) override { onClick.Raise(); }
};

}  // namespace qv
