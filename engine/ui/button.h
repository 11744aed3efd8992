#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace qv {

class Button : public Control {
 public:
  Event<> onClick;

  // Holding one of these keys is holding a finger on the button, as long as a finger could reach it.
  std::vector<Key> shortcuts;

  bool Answers(Key key) const { return std::ranges::find(shortcuts, key) != shortcuts.end(); }

 protected:
  void OnTap(const Pointer&) override { onClick.Raise(); }
};

}  // namespace qv
