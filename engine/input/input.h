#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace qv {

// Keys by their place on the keyboard. A phone's back button is Escape.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Return, Escape, Tab, Backspace, Delete, Home, End,
  LeftShift, RightShift, LeftCtrl, RightCtrl, F9, F11,
  Count
};
// clang-format on

// By SDL's names: "W", "7", "Up", "Left Shift".
std::optional<Key> KeyNamed(std::string_view name);

// Positions are window pixels from the bottom left. The mouse is a finger while its button is down.
struct FingerEvent {
  enum class Phase { Down, Move, Up, Cancel };

  int finger;
  Phase phase;
  Vec2 position;
};

struct KeyEvent {
  Key key;
  bool down;
  bool repeat = false;  // the keyboard's auto-repeat, which only text entry heeds
};

struct TextEvent {
  std::string text;
};

struct WheelEvent {
  float notches;  // positive away from the player
  Vec2 position;
};

struct TiltEvent {
  float tilt;
};

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, TiltEvent>;

// A finger on the screen, or lifted from it in this frame.
struct Touch {
  int finger;
  Vec2 position;
  Vec2 movement;  // in this frame
  bool began;
  bool ended;
};

namespace Input {

// The one way in, for a window and a test alike. The event counts from the next frame.
void Post(InputEvent event);

// Lifts every finger and key, as when the window loses the focus.
void ReleaseAll();

// This frame's, in the order they came.
std::span<const InputEvent> Events();
std::span<const Touch> Touches();

// While text is being entered, all keys read as up here: they belong to the field.
bool Held(Key key);
bool Pressed(Key key);  // went down in this frame

float Tilt();  // the device leaning left (-1) to right (1)

void SetTextEntry(bool active);
bool TextEntryActive();

}  // namespace Input

}  // namespace qv
