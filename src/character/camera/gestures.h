#pragma once

#include <optional>

#include "engine/input/event.h"

// What the player's hand does to the camera in this frame, in pixels.
namespace velmo {

// Follows the mouse while one of its buttons is held.
class MouseDrag {
 public:
  explicit MouseDrag(MouseButton button) : m_button(button) {}

  // Forgets the way that the mouse has come so far.
  void Restart();
  std::optional<Vec2> Take();

 private:
  MouseButton m_button;
  Vec2 m_lastPosition{0};
};

std::optional<Vec2> OneFingerDrag();
// Two fingers that move together more than against each other.
std::optional<Vec2> TwoFingerDrag();
// Two fingers that move against each other more than together: positive as they spread.
std::optional<float> Pinch();

}  // namespace velmo
