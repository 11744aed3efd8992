#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/survey.h"

namespace qv {

class Button;

// Turns the frame's fingers, wheel and shortcut keys into calls of the interface's listeners.
class PointerRouter {
 public:
  void RouteFrame();
  // Lets go of the buttons that keys hold down, without clicking them.
  void CancelShortcuts();

 private:
  using Listeners = std::vector<Ref<Component>>;

  struct Finger {
    Pointer pointer;
    Ref<Button> shortcutOf;  // when it is really a key
    Ref<Object> landedOn;
    Listeners entered, pressed, dragged;
    bool dragOffered = false;
  };

  void Route(const FingerEvent& event);
  void Route(const KeyEvent& event);
  void Route(const WheelEvent& event);
  void Land(int id, Vec2 position, Object* target, Button* shortcutOf = nullptr);
  void Move(Finger& finger, Vec2 position);
  void Lift(int id, bool mayClick);
  void Recheck(Finger& finger);
  void Hover(Finger& finger, Object* target);
  void OfferDrag(Finger& finger);
  void Release(Finger& finger);
  void EndDrag(Finger& finger);
  Finger* Find(int id);
  Object* Under(const Finger& finger);
  Object* ObjectAt(Vec2 position);
  const Surveyed* ReachableButton(auto&& matches);

  std::vector<Finger> fingers;
  Listeners underFinger;
  Survey survey;
};

}  // namespace qv
