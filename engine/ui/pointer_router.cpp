/*
 * Follows each finger from landing to lifting and tells the components under it what happens. Each
 * frame it first rechecks the fingers already down against the present interface, then plays the
 * input events in order. Keys that answer for a button become fingers too, with ids of their own,
 * and share the same path through Land(), Hover() and Lift(). What lies under a finger comes from
 * a survey that is taken again for each question, so a listener's changes count for the next one.
 */
#include "engine/ui/pointer_router.h"

#include "engine/host/application.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/wheel_listener.h"

namespace qv {
namespace {

using Listeners = std::vector<Ref<Component>>;

constexpr float kDragThreshold = 0.015f;  // of the screen's height
// Keys take the ids from here downwards: a key of value 32 becomes finger -1032. Pointer ids have
// to stay above this for IsKey() to tell them apart.
constexpr int kFirstKeyFinger = -1000;

int FingerOf(Key key) { return kFirstKeyFinger - int(key); }

bool IsKey(int finger) { return finger <= kFirstKeyFinger; }

bool IsLive(const Ref<Component>& listener) { return listener && listener->IsActiveAndEnabled(); }

// The first listener speaks for the whole list, since Nearest() gathers a list from a single
// object. An empty list, or a first listener that is gone, counts as not within.
bool IsWithin(const Object* object, const Listeners& listeners) {
  return object && !listeners.empty() && listeners.front() && object->IsWithin(listeners.front()->Owner());
}

template <class Listener>
void Collect(Object& object, Listeners& listeners) {
  object.ForEach<Component>([&](Component& component) {
    if (component.IsActiveAndEnabled() && dynamic_cast<Listener*>(&component)) listeners.emplace_back(component);
  });
}

template <class Listener>
void CollectUpwards(Object* object, Listeners& listeners) {
  for (; object; object = object->Parent()) Collect<Listener>(*object, listeners);
}

// All those of the nearest object that has one to suit.
template <class Listener>
Listeners Nearest(Object* object, auto&& suits) {
  // One listener that suits brings along all the others of its object, even those that do not.
  for (; object; object = object->Parent()) {
    Listeners listeners;
    Collect<Listener>(*object, listeners);
    for (Component* listener : listeners) {
      if (suits(dynamic_cast<const Listener&>(*listener))) return listeners;
    }
  }
  return {};
}

template <class Listener>
Listeners Nearest(Object* object) {
  return Nearest<Listener>(object, [](const Listener&) { return true; });
}

template <class Listener>
void Tell(Component* listener, void (Listener::*message)(const Pointer&), const Pointer& pointer) {
  // Skips a listener that no longer exists, but does not ask whether it is enabled: one that heard
  // a down must still hear its up.
  if (listener) listener->Guarded([&] { (dynamic_cast<Listener&>(*listener).*message)(pointer); });
}

void TellAll(const Listeners& listeners, auto message, const Pointer& pointer) {
  for (const Ref<Component>& listener : listeners) Tell(listener, message, pointer);
}

bool Holds(const Listeners& listeners, const Component* wanted) {
  return std::ranges::find(listeners, wanted, &Ref<Component>::Get) != listeners.end();
}

}  // namespace

void PointerRouter::RouteFrame() {
  // Runs backwards because Recheck() may lift a finger and erase it, which shifts only those
  // already done.
  for (size_t i = fingers.size(); i-- > 0;) Recheck(fingers[i]);
  for (const InputEvent& event : Input::Events()) {
    if (const auto* finger = std::get_if<FingerEvent>(&event)) Route(*finger);
    if (const auto* key = std::get_if<KeyEvent>(&event)) Route(*key);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) Route(*wheel);
  }
}

void PointerRouter::CancelShortcuts() {
  for (size_t i = fingers.size(); i-- > 0;) {
    if (IsKey(fingers[i].pointer.finger)) Lift(fingers[i].pointer.finger, false);
  }
}

// The result points into the survey, so callers use it before the survey is taken again.
const Surveyed* PointerRouter::ReachableButton(auto&& matches) {
  survey.TakeOfScreen();
  for (const Surveyed& item : survey.Items()) {
    const auto* button = dynamic_cast<const Button*>(item.node->parts.control);
    if (button && matches(*button) && button->IsUsable() && survey.Reaches(item)) return &item;
  }
  return nullptr;
}

void PointerRouter::Route(const FingerEvent& event) {
  if (event.phase == FingerEvent::Phase::Down) return Land(event.finger, event.position, ObjectAt(event.position));
  Finger* finger = Find(event.finger);
  if (!finger) return;
  // An up first moves the finger to its last position, so that the drag and the click are judged
  // there. A cancel's position is ignored, and it lifts without a click.
  if (event.phase != FingerEvent::Phase::Cancel) Move(*finger, event.position);
  if (event.phase != FingerEvent::Phase::Move) Lift(event.finger, event.phase == FingerEvent::Phase::Up);
}

void PointerRouter::Route(const KeyEvent& event) {
  // A release is handled before the checks below, so a key that was pressed before text entry
  // began is still let go.
  if (!event.down) return Lift(FingerOf(event.key), true);
  if (event.repeat || Input::TextEntryActive()) return;
  if (const Surveyed* item = ReachableButton([&](const Button& button) { return button.Answers(event.key); })) {
    Land(FingerOf(event.key), item->VisibleRect().Centre(), &item->node->Owner(),
         static_cast<Button*>(item->node->parts.control));
  }
}

void PointerRouter::Route(const WheelEvent& event) {
  Object* target = ObjectAt(event.position);
  if (target) target->Notify<WheelListener>([&](WheelListener& listener) { listener.OnWheel(event.notches); });
  // The scroll view is looked up separately from the wheel listeners, so one turn may reach both.
  ScrollView* view = target ? target->GetInParents<ScrollView>() : nullptr;
  if (IsOn(view)) view->Guarded([&] { view->TurnWheel(event.notches); });
}

void PointerRouter::Land(int id, Vec2 position, Object* target, Button* shortcutOf) {
  // Drops a finger of the same id that is still down, without a click, so that Find() has at most
  // one to find.
  Lift(id, false);
  Finger& finger = fingers.emplace_back(Finger{{id, position, {}, position}, shortcutOf, target});
  Hover(finger, target);
  finger.pressed = Nearest<PointerListener>(target);
  TellAll(finger.pressed, &PointerListener::OnPointerDown, finger.pointer);

  // Every drag listener above the landing place hears of it, not just the nearest: with one scroll
  // view inside another, both stop coasting.
  Listeners draggable;
  CollectUpwards<DragListener>(target, draggable);
  TellAll(draggable, &DragListener::OnFingerLand, finger.pointer);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  Pointer& pointer = finger.pointer;
  pointer.movement = position - std::exchange(pointer.position, position);
  if (pointer.movement == Vec2()) return;
  Hover(finger, ObjectAt(position));
  // On a screen 1000 pixels high the finger must get 15 pixels from where it was pressed. The
  // event that crosses the threshold brings OnDragBegin and, right after it, the first OnDrag.
  const float threshold = kDragThreshold * float(App().screenSize.y);
  if (!finger.dragOffered && glm::distance(position, pointer.pressPosition) >= threshold) OfferDrag(finger);
  TellAll(finger.dragged, &DragListener::OnDrag, pointer);
}

void PointerRouter::Lift(int id, bool mayClick) {
  Finger* finger = Find(id);
  if (!finger) return;
  // Must be settled before Release(), which empties `pressed`. A drag that took the finger away
  // has emptied it already, so no click follows. Listeners then hear up, click, drag end and exit,
  // in that order.
  const Listeners clicked = mayClick && IsWithin(Under(*finger), finger->pressed) ? finger->pressed : Listeners();
  Release(*finger);
  TellAll(clicked, &PointerListener::OnPointerClick, finger->pointer);
  EndDrag(*finger);
  Hover(*finger, nullptr);
  fingers.erase(fingers.begin() + (finger - fingers.data()));
}

// The interface may change under a finger that rests.
void PointerRouter::Recheck(Finger& finger) {
  finger.pointer.movement = {};
  Object* target = Under(finger);
  // A key whose button has become unusable or covered is let go without a click.
  if (!target && IsKey(finger.pointer.finger)) return Lift(finger.pointer.finger, false);
  // One live listener is enough to keep the press or the drag. An empty list passes the test too,
  // but then there is nobody to tell.
  if (std::ranges::none_of(finger.pressed, IsLive)) Release(finger);
  if (std::ranges::none_of(finger.dragged, IsLive)) EndDrag(finger);
  Hover(finger, target);
}

void PointerRouter::Hover(Finger& finger, Object* target) {
  // Compares the listeners now under the finger with those entered before: those in both lists
  // hear nothing, and exits come before enters. A null target leaves the new list empty, so
  // everything entered hears its exit.
  underFinger.clear();
  CollectUpwards<PointerListener>(target, underFinger);
  for (Component* listener : finger.entered) {
    if (!Holds(underFinger, listener)) Tell(listener, &PointerListener::OnPointerExit, finger.pointer);
  }
  for (Component* listener : underFinger) {
    if (!Holds(finger.entered, listener)) Tell(listener, &PointerListener::OnPointerEnter, finger.pointer);
  }
  finger.entered = underFinger;
}

void PointerRouter::OfferDrag(Finger& finger) {
  finger.dragOffered = true;
  // Measured from the press, not from the last event, so a small final twitch does not decide
  // which listener wants the drag.
  const Vec2 direction = finger.pointer.position - finger.pointer.pressPosition;
  finger.dragged =
      Nearest<DragListener>(finger.landedOn, [&](const DragListener& l) { return l.WantsDrag(direction); });
  if (finger.dragged.empty()) finger.dragged = Nearest<DragListener>(finger.landedOn);
  if (finger.dragged.empty()) return;
  // A scroll view that takes the finger from a button inside it ends the button's press with an up
  // and no click. If the drag listener lies within the pressed object, as with a component that is
  // both, the press lives on and may still click.
  if (!IsWithin(&finger.dragged.front()->Owner(), finger.pressed)) Release(finger);
  TellAll(finger.dragged, &DragListener::OnDragBegin, finger.pointer);
}

void PointerRouter::Release(Finger& finger) {
  // The list is emptied before anyone is told, so no listener hears the same up twice.
  TellAll(std::exchange(finger.pressed, {}), &PointerListener::OnPointerUp, finger.pointer);
}

void PointerRouter::EndDrag(Finger& finger) {
  TellAll(std::exchange(finger.dragged, {}), &DragListener::OnDragEnd, finger.pointer);
}

PointerRouter::Finger* PointerRouter::Find(int id) {
  const auto found = std::ranges::find(fingers, id, [](const Finger& finger) { return finger.pointer.finger; });
  return found == fingers.end() ? nullptr : &*found;
}

Object* PointerRouter::Under(const Finger& finger) {
  if (!IsKey(finger.pointer.finger)) return ObjectAt(finger.pointer.position);
  // A key has no place of its own on the screen: it stays on its button for as long as that can be
  // used and reached, wherever the button moves.
  const Surveyed* item = ReachableButton([&](const Button& button) { return &button == finger.shortcutOf.Get(); });
  return item ? &item->node->Owner() : nullptr;
}

Object* PointerRouter::ObjectAt(Vec2 position) {
  survey.TakeOfScreen();
  return survey.ObjectAt(position);
}

}  // namespace qv
