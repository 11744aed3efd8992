#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_node.h"

namespace qv {

// An object of the interface, with what those above it have made of it.
struct Surveyed {
  UiNode* node = nullptr;
  Rect clip;  // window pixels
  float canvasScale = 1;
  float alpha = 1;
  bool raycaster = false;
  bool blocksRaycasts = true;

  Rect VisibleRect() const { return node->toScreen.Around(node->LocalRect()).Intersection(clip); }

  bool Stops(Vec2 finger) const;
};

// The interface laid out, in drawing order. It holds until the interface changes or a rectangle is asked about.
class Survey {
 public:
  void TakeOfScreen();
  void TakeOf(UiNode& placedRoot, const Rect& clip);

  std::span<const Surveyed> Items() const { return items; }

  Object* ObjectAt(Vec2 finger) const;

  // Whether a finger in the middle of it would meet it, or something of its own.
  bool Reaches(const Surveyed& item) const;

 private:
  void AddCanvas(UiNode& root, const Rect& clip);
  void Add(UiNode& node, Surveyed item);

  std::vector<Surveyed> items;
};

}  // namespace qv
