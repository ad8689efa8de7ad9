#pragma once

#include "engine/ui/widget.h"

namespace velmo {

// Makes its object's box take the pointer, and keeps it from whatever lies behind; a disabled one does
// neither. A listener may be replaced or cleared at any time, also by itself. What it throws is logged.
class Control : public Widget {
 public:
  // Pressed and released on the control, with no drag taken in between.
  std::function<void()> onClick;
  std::function<void(bool down)> onPress;
  // With the movement in pixels. A drag that a control does not take goes to the nearest above it that does.
  std::function<void(Vec2 delta)> onDrag;

  bool IsHovered() const { return m_hovered; }
  bool IsPressed() const { return m_pressed; }

 protected:
  // Points are in the units of Where().box; movements in units too.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnRelease() {}
  virtual void OnClick(Vec2 /*point*/) {}
  virtual bool TakesDrag(Axis /*mostlyAlong*/) const { return onDrag != nullptr; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  // False leaves the wheel to the controls above.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  // Takes a copy, which outlives whatever the listener does to the original.
  template <class... Args>
  void Notify(std::function<void(Args...)> listener, Args... args) const {
    if (listener) Guarded([&] { listener(args...); });
  }

 private:
  friend class Pointers;

  bool m_hovered = false;
  bool m_pressed = false;
};

}  // namespace velmo
