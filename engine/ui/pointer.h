#pragma once

#include "engine/core/math.h"

namespace qv {

struct Pointer {
  int finger;
  Vec2 position;  // window pixels from the bottom left
  Vec2 movement;  // since its last event
  Vec2 pressPosition;
};

// Implemented by components of the interface. A finger meets the topmost raycast target under it. Down, up and click
// go to the nearest object, from that one upwards, that listens; enter and exit go to all of them. Whoever heard an
// enter or a down hears its exit or up, even if it has been disabled since.
class PointerListener {
 public:
  virtual void OnPointerEnter(const Pointer&) {}  // also by landing on it, or sliding onto it

  virtual void OnPointerExit(const Pointer&) {}  // also by lifting

  virtual void OnPointerDown(const Pointer&) {}

  virtual void OnPointerUp(const Pointer&) {}

  virtual void OnPointerClick(const Pointer&) {}  // down and up on it, and no drag took the finger away

 protected:
  ~PointerListener() = default;
};

// A finger that has moved a little is offered to the nearest of these above where it landed, which keeps it.
class DragListener {
 public:
  virtual void OnFingerLand(const Pointer&) {}  // anywhere below it, before any drag

  // Declining passes the finger to the next one above. If all decline, the nearest has it after all.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }

  virtual void OnDragBegin(const Pointer&) {}

  virtual void OnDrag(const Pointer&) {}

  virtual void OnDragEnd(const Pointer&) {}

 protected:
  ~DragListener() = default;
};

}  // namespace qv
