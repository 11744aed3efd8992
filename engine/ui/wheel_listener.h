#pragma once

namespace qv {

// Hears the mouse wheel while the pointer is over its object's graphic.
class WheelListener {
 public:
  virtual void OnWheel(float notches) = 0;  // positive away from the player

 protected:
  ~WheelListener() = default;
};

}  // namespace qv
