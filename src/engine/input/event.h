#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace velmo {

enum class MouseButton { Left, Right, Middle };

// The keys that the game and its text inputs tell apart.
enum class Key {
  Escape,
  Enter,
  Tab,
  Space,
  Backspace,
  Delete,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  A,
  C,
  E,
  Q,
  V,
  W,
  X,
  Count
};

// Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  static constexpr int kMouse = -1;

  Phase phase = Phase::Move;
  Vec2 position{0};
  int pointer = kMouse;  // or a finger's number, from 0
  MouseButton button = MouseButton::Left;
};

struct WheelEvent {
  Vec2 notches{0};  // y is positive away from the player
};

struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
  bool repeat = false;
  bool shift = false;
  bool control = false;
};

struct TextEvent {
  std::string text;
  bool composing = false;  // the input method's unfinished text, which the next such event replaces
};

// One reading of the device's motion sensors, in its own axes.
struct MotionEvent {
  Quat attitude = kNoRotation;
  Vec3 acceleration{0};  // in g, gravity included
};

struct PauseEvent {
  bool paused = true;
};

struct QuitEvent {};

using HostEvent =
    std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, MotionEvent, PauseEvent, QuitEvent>;

}  // namespace velmo
