/*
 * Paints the wash over a hovered or pressed button, and keeps a toggle in step with its marks and
 * its radio siblings. Clicks and code both switch a toggle through SetOn. A radio group has no
 * object of its own: Rival searches the parent's children each time.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/sprite.h"

namespace velmo {
namespace {

constexpr Color kHoverWash{1, 1, 1, 0.12f};
constexpr Color kPressWash{0, 0, 0, 0.25f};
constexpr float kBareRadius = 16;

}  // namespace

void Button::Paint(Painter& painter) {
  // Washing a button that is the whole screen would look like a fault.
  if ((!IsHovered() && !IsPressed()) || Where().box.Contains(painter.Screen().Inset(1))) return;
  const Handle<Sprite> sprite = Object().Get<Sprite>();
  // A button that is both hovered and pressed gets the press wash.
  painter.FillRounded(Where().box, sprite ? sprite->CornerRadius() : kBareRadius,
                      IsPressed() ? kPressWash : kHoverWash);
}

void Toggle::SetOn(bool on) {
  // The rival goes off first, so its listener is called before this one's. The recursion ends
  // there, as switching off looks for no rival.
  if (const Handle<Toggle> rival = on ? Rival() : nullptr) rival->SetOn(false);
  if (std::exchange(m_on, on) == on) return;
  ShowMarks();
  Notify(onChange, on);
}

void Toggle::Describe(FieldList& fields) {
  fields.Add("on", m_on);
  fields.Add("radio", radio);
  fields.Add("onMark", onMark);
  fields.Add("offMark", offMark);
}

void Toggle::OnCreate() {
  // Sets the state directly, so no listener is called on creation.
  m_on = m_on && !Rival();  // a copy does not take the choice from its original
  ShowMarks();
}

void Toggle::ShowMarks() {
  if (onMark) onMark->SetActive(m_on);
  if (offMark) offMark->SetActive(!m_on);
}

Handle<Toggle> Toggle::Rival() const {
  if (!radio || !Object().Parent()) return {};
  for (const auto& sibling : Object().Parent()->Children()) {
    const Handle<Toggle> other = sibling->Get<Toggle>();
    if (other && other->radio && other->m_on && other.Get() != this) return other;
  }
  return {};
}

}  // namespace velmo
