#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/input/event.h"

namespace velmo {

struct Touch {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};  // in this frame
  bool began = false;
  bool ended = false;  // it is still listed in the frame in which it is lifted

  bool IsMoving() const { return !began && !ended && delta != Vec2(0); }
};

// The state of mouse, fingers and keys in this frame. Positions are in pixels from the bottom left.
class InputState {
 public:
  // The events must stay as they are until the next call.
  void BeginFrame(std::span<const HostEvent> events);
  std::span<const HostEvent> Events() const { return m_events; }

  Vec2 MousePosition() const { return m_mouse; }
  Vec2 Wheel() const { return m_wheel; }
  std::span<const Touch> Touches() const { return m_touches; }

  bool IsHeld(MouseButton button) const { return m_buttons.held[static_cast<int>(button)]; }
  bool WentDown(MouseButton button) const { return m_buttons.wentDown[static_cast<int>(button)]; }
  bool WentUp(MouseButton button) const { return m_buttons.wentUp[static_cast<int>(button)]; }
  bool IsHeld(Key key) const { return m_keys.held[static_cast<int>(key)]; }
  bool WentDown(Key key) const { return m_keys.wentDown[static_cast<int>(key)]; }

 private:
  struct Switches {
    std::bitset<static_cast<int>(Key::Count)> held, wentDown, wentUp;

    void Set(int index, bool down);
  };

  void Apply(const PointerEvent& event);

  std::span<const HostEvent> m_events;
  Vec2 m_mouse{0};
  Vec2 m_wheel{0};
  Switches m_buttons;
  Switches m_keys;
  std::vector<Touch> m_touches;
};

const InputState& Input();

}  // namespace velmo
