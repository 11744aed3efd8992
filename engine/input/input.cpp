/*
 * Collects input as it arrives and applies it once a frame, so that touches, pressed keys and tilt
 * hold still while the game reads them. Post fills the queue; the frame's input event runs
 * BeginFrame, which drops what lasted one frame and hands each queued event to its Apply. That
 * updates the state and decides whether the event appears in Events. Text entry alone takes effect
 * at once.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/scene/frame.h"

namespace qv {
namespace {

using Keys = std::bitset<size_t(Key::Count)>;
using Phase = FingerEvent::Phase;

// From Key::Left on.
constexpr std::string_view kKeyNames[] = {"left",       "right",       "up",        "down",       "space", "return",
                                          "escape",     "tab",         "backspace", "delete",     "home",  "end",
                                          "left shift", "right shift", "left ctrl", "right ctrl", "f9",    "f11"};
// KeyNamed turns a place in this table into a key, so the names must also stand in the order of
// the enum.
static_assert(std::size(kKeyNames) == size_t(Key::Count) - size_t(Key::Left));

class InputState : public Trackable {
 public:
  std::vector<InputEvent> queue;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  Keys held, pressed;
  float tilt = 0;
  bool textEntry = false;
  bool keysBelongToField = false;  // for the whole frame, or the Escape that leaves a field would also go back

  InputState() {
    Frame().input.Subscribe(*this, [this] { BeginFrame(); });
  }

  // With both flags, a field opened during a frame silences the keys at once, and one that closes
  // keeps them silent until the next frame.
  bool Reads(const Keys& keys, Key key) const { return !keysBelongToField && !textEntry && keys[size_t(key)]; }

 private:
  void BeginFrame() {
    // An ended touch stays for the frame in which it ended, so that the game can see it end.
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    // Only the finger and its position carry over; the movement and the marks of beginning and
    // ending start afresh.
    for (Touch& touch : touches) touch = {touch.finger, touch.position};
    pressed = {};
    keysBelongToField = textEntry;
    events.clear();
    for (InputEvent& event : queue) {
      if (std::visit([this](const auto& held) { return Apply(held); }, event)) events.push_back(std::move(event));
    }
    queue.clear();
  }

  // Each is false for an event that makes no sense, such as a move of a finger that is not down.
  bool Apply(const FingerEvent& event) {
    // Ended touches are passed over, so a finger may lift and come down again within one frame, as
    // a second touch.
    const auto touch =
        std::ranges::find_if(touches, [&](const Touch& known) { return known.finger == event.finger && !known.ended; });
    // A finger must be unknown to go down, and known for anything else.
    if ((touch == touches.end()) != (event.phase == Phase::Down)) return false;
    if (event.phase == Phase::Down) {
      touches.push_back({.finger = event.finger, .position = event.position, .began = true});
    } else {
      // Several moves in one frame add up: from x 10 to 13 and on to 15 gives 5.
      touch->movement += event.position - std::exchange(touch->position, event.position);
      touch->ended = event.phase != Phase::Move;
    }
    return true;
  }

  bool Apply(const KeyEvent& event) {
    const size_t key = size_t(event.key);
    // A repeat is passed on as an event while the key is held, but never counts as pressed.
    if (event.repeat) return held[key];
    if (held[key] == event.down) return false;
    held[key] = event.down;
    // A release in the same frame does not undo this, so a quick tap is not lost.
    if (event.down) pressed.set(key);
    return true;
  }

  bool Apply(const TextEvent&) { return true; }

  bool Apply(const WheelEvent&) { return true; }

  bool Apply(const TiltEvent& event) {
    // Clamping would let NaN through.
    if (!std::isfinite(event.tilt)) return false;
    tilt = std::clamp(event.tilt, -1.f, 1.f);
    return true;
  }
};

InputState& State() { return Service<InputState>(); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  const auto after = [](Key first, auto places) { return Key(int(first) + int(places)); };
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
  const auto found = std::ranges::find(kKeyNames, lower);
  if (found == std::end(kKeyNames)) return {};
  // "return" is at place 5, so it gives the fifth key after Key::Left.
  return after(Key::Left, found - kKeyNames);
}

namespace Input {

void Post(InputEvent event) { State().queue.push_back(std::move(event)); }

void ReleaseAll() {
  InputState& state = State();
  // What still waits is dropped, or a queued press could follow the releases. These are applied at
  // the next frame, and until then Held answers as before.
  state.queue.clear();
  // A touch that has already ended gets a Cancel too, which Apply then refuses.
  for (const Touch& touch : state.touches) Post(FingerEvent{touch.finger, Phase::Cancel, touch.position});
  for (size_t key = 0; key < state.held.size(); ++key) {
    if (state.held[key]) Post(KeyEvent{Key(key), false});
  }
}

// The view is good until the next frame begins, when the list is filled anew.
std::span<const InputEvent> Events() { return State().events; }

std::span<const Touch> Touches() { return State().touches; }

bool Held(Key key) { return State().Reads(State().held, key); }

bool Pressed(Key key) { return State().Reads(State().pressed, key); }

float Tilt() { return State().tilt; }

void SetTextEntry(bool active) { State().textEntry = active; }

bool TextEntryActive() { return State().textEntry; }

}  // namespace Input

}  // namespace qv
