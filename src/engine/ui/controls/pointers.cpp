/*
 * Follows each pointer from press to release by means of a Grip, which holds the control it acts
 * on and whether it is dragging. Press adds the grip, Move turns it into a drag and may pass it to
 * a control further up, and Release removes it, with a click only if there was no drag. Grips hold
 * handles, which are tested before use.
 */
#include "engine/ui/controls/pointers.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr float kDragThreshold = 12;  // units

// The first live control, from this one upward, that accepts.
template <class Predicate>
Handle<Control> FirstUpward(Handle<Control> control, Predicate accepts) {
  while (control && !(control->IsLive() && accepts(*control))) {
    const Handle<SceneObject> parent = control->Object().Parent();
    control = parent ? parent->GetAbove<Control>() : nullptr;
  }
  return control;
}

}  // namespace

Handle<Control> Pointers::ControlAt(const Arrangement& arrangement, Vec2 pixel) {
  const auto widgets = arrangement.Widgets();
  // Later widgets lie in front, so the search runs from the end.
  for (auto entry = widgets.rbegin(); entry != widgets.rend(); ++entry) {
    if (!entry->widget->Where().Covers(pixel)) continue;
    // A widget that is no control is looked through: a label on a button leads to the button.
    if (Control* const control = dynamic_cast<Control*>(entry->widget)) return control;
  }
  return {};
}

void Pointers::Press(const PointerEvent& event, Handle<Control> under) {
  Release(event, nullptr);  // in case the last release never arrived
  // A control belongs to one pointer at a time. A second finger on it gets no grip, so its moves
  // and release do nothing.
  if (!under || under->m_pressed) return;
  m_grips.push_back({event.pointer, under, event.position, event.position});
  SetPressed(*under, true, event.position);
}

void Pointers::Move(const PointerEvent& event) {
  const auto grip = std::ranges::find(m_grips, event.pointer, &Grip::pointer);
  if (grip == m_grips.end() || !grip->control || !grip->control->IsLive()) return;
  if (!grip->dragging) BeginDrag(*grip, event.position);
  if (!grip->dragging || grip->last == event.position) return;

  Control& control = *grip->control;
  // The first drag reports the whole way since the press. At one pixel a unit, a press at x 100
  // and a move to 108 give nothing; a move to 115 then reports 15.
  const Vec2 before = std::exchange(grip->last, event.position);
  const Vec2 point = control.Where().FromPixel(event.position);
  control.Guarded([&] { control.OnDrag(point, point - control.Where().FromPixel(before)); });
  control.Notify(control.onDrag, event.position - before);
}

void Pointers::BeginDrag(Grip& grip, Vec2 pixel) {
  const Vec2 way = glm::abs(pixel - grip.start) / grip.control->Where().pixelsPerUnit;
  if (glm::length(way) < kDragThreshold) return;
  const Axis axis = way.x > way.y ? kHorizontal : kVertical;
  const Handle<Control> taker = FirstUpward(grip.control, [&](Control& it) { return it.TakesDrag(axis); });
  // The grip stays as it was, so the next move asks again and a release can still click.
  if (!taker) return;
  grip.dragging = true;
  if (taker == grip.control) return;
  // The first control is released without a click, and the taker is pressed where the pointer
  // first went down.
  SetPressed(*std::exchange(grip.control, taker), false, pixel);
  SetPressed(*taker, true, grip.start);
}

void Pointers::Release(const PointerEvent& event, Handle<Control> under) {
  const auto found = std::ranges::find(m_grips, event.pointer, &Grip::pointer);
  if (found == m_grips.end()) return;
  // Copied and erased before any listener runs, since a listener could lead to a change in
  // m_grips.
  const Grip grip = *found;
  m_grips.erase(found);
  if (!grip.control) return;

  Control& control = *grip.control;
  SetPressed(control, false, event.position);
  // Press passes null for a stale grip, which therefore ends without a click.
  if (grip.dragging || under != grip.control) return;
  control.Guarded([&] { control.OnClick(control.Where().FromPixel(event.position)); });
  control.Notify(control.onClick);
}

void Pointers::SetPressed(Control& control, bool pressed, Vec2 pixel) {
  // Set before the calls, so that listeners already see the new state.
  control.m_pressed = pressed;
  control.Guarded([&] { pressed ? control.OnPress(control.Where().FromPixel(pixel)) : control.OnRelease(); });
  control.Notify(control.onPress, pressed);
}

void Pointers::TurnWheel(Vec2 notches, Handle<Control> under) {
  // OnWheel is itself the test: the walk up ends at the first control that uses the wheel.
  FirstUpward(under, [&](Control& control) { return control.OnWheel(notches); });
}

void Pointers::Hover(Handle<Control> under) {
  // Cleared before it is set, which also comes out right when the control is the same.
  if (m_hovered) m_hovered->m_hovered = false;
  m_hovered = under;
  if (m_hovered) m_hovered->m_hovered = true;
}

}  // namespace velmo
