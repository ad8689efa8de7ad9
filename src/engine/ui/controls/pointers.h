#pragma once

#include "engine/input/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/arrangement.h"

namespace velmo {

// Turns what the mouse and the fingers do into presses, clicks and drags on controls.
class Pointers {
 public:
  // The front-most at a pixel of the screen.
  static Handle<Control> ControlAt(const Arrangement& arrangement, Vec2 pixel);

  // `under` is the control at the event's position.
  void Press(const PointerEvent& event, Handle<Control> under);
  void Move(const PointerEvent& event);
  void Release(const PointerEvent& event, Handle<Control> under);
  void TurnWheel(Vec2 notches, Handle<Control> under);
  void Hover(Handle<Control> under);

  // Whether any pointer that is down went down on a control.
  bool HoldsControl() const { return !m_grips.empty(); }

 private:
  struct Grip {
    int pointer;
    Handle<Control> control;
    Vec2 start;
    Vec2 last;  // where the control was last told of
    bool dragging = false;
  };

  static void SetPressed(Control& control, bool pressed, Vec2 pixel);
  static void BeginDrag(Grip& grip, Vec2 pixel);

  std::vector<Grip> m_grips;
  Handle<Control> m_hovered;
};

}  // namespace velmo
