/*
 * Ties the widget tree to the screen and to input. An enabled UiRoot becomes the root from which
 * Arrange() places the widgets. TakeInput() looks up in that arrangement what lies under the
 * pointer, and Paint() draws it; keys and text go to the focused input, if there is one.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/scene/fields.h"
#include "engine/service.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/paint/painter.h"

namespace velmo {
namespace {

// At least one pixel each way: a window of size 0 would give a scale of 0, by which Paint()
// divides.
Vec2 ScreenPixels() { return glm::max(CurrentHost().ScreenSize(), 1); }

}  // namespace

// A 1440x1080 window has the scales 0.75 and 1 and gets 0.75, so that 1920 units still fit across.
float UiRoot::PixelsPerUnit() const {
  const Vec2 scales = ScreenPixels() / kDesignSize;
  return fitWidth ? scales.x : std::min(scales.x, scales.y);
}

void UiRoot::Describe(FieldList& fields) {
  fields.Add("atlas", atlas);
  fields.Add("fitWidth", fitWidth);
}

void UiRoot::OnEnable() { Ui().m_root = this; }

// Another root may have taken the place since, and then keeps it.
void UiRoot::OnDisable() {
  if (Ui().m_root.Get() == this) Ui().m_root = nullptr;
}

UserInterface& Ui() { return Service<UserInterface>(); }

UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

const Arrangement& UserInterface::Arrange() {
  m_root ? m_arrangement.Arrange(m_root->Object(), ScreenPixels(), m_root->PixelsPerUnit())
         : m_arrangement.Clear();
  return m_arrangement;
}

void UserInterface::Paint(DrawList& list) {
  list.Clear();
  if (!m_root) return;
  if (!m_sheet) m_sheet = std::make_unique<Sheet>();
  Arrange();
  m_pointers.Hover(m_pointerIsMouse ? Pointers::ControlAt(m_arrangement, m_pointer) : nullptr);

  // The first try keeps what earlier frames left in the sheet. If that fills it, the sheet is
  // emptied and the frame painted again, then once more after each growth. When it can't grow, the
  // last try's list stands.
  const auto fitsSheet = [&] {
    list.Clear();
    Painter painter(list, *m_sheet, {Vec2(0), ScreenPixels() / m_root->PixelsPerUnit()});
    m_arrangement.Paint(painter);
    return !m_sheet->IsFull();
  };
  if (fitsSheet()) return;
  m_sheet->Clear();
  while (!fitsSheet() && m_sheet->Grow()) {
  }
}

void UserInterface::TakeInput(std::span<const HostEvent> events) {
  for (const HostEvent& event : events) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Take(*pointer);
    if (const auto* wheel = std::get_if<WheelEvent>(&event))
      m_pointers.TurnWheel(wheel->notches, ControlAt(m_pointer));
    // Asked for each event, because an earlier one may have moved the focus.
    if (!m_focus) continue;
    if (const auto* key = std::get_if<KeyEvent>(&event)) Take(*key);
    if (const auto* text = std::get_if<TextEvent>(&event)) Focus()->Take(*text);
  }
}

void UserInterface::Take(const PointerEvent& event) {
  m_pointer = event.position;
  m_pointerIsMouse = event.pointer == PointerEvent::kMouse;
  if (event.phase == PointerEvent::Phase::Move) return m_pointers.Move(event);
  if (event.button != MouseButton::Left) return;

  if (event.phase == PointerEvent::Phase::Up) {
    m_pointers.Move(event);
    return m_pointers.Release(event, ControlAt(event.position));
  }
  const Handle<Control> under = ControlAt(event.position);
  if (under != m_focus) SetFocus(nullptr);
  m_pointers.Press(event, under);
}

void UserInterface::Take(const KeyEvent& event) {
  // While an input method is at work, the keys are its own.
  if (!event.down || !Focus()->m_composition.empty()) return;
  if (event.key == Key::Enter || event.key == Key::Escape) return SetFocus(nullptr);
  if (event.key == Key::Tab) return FocusNext(event.shift ? -1 : 1);
  Focus()->Take(event);
}

// The cast holds because only SetFocus() writes m_focus, and it accepts only a TextInput.
Handle<TextInput> UserInterface::Focus() const { return static_cast<TextInput*>(m_focus.Get()); }

void UserInterface::SetFocus(Handle<TextInput> input) {
  const Handle<TextInput> before = Focus();
  // Set before both Changed() calls, so that they find the new focus in place.
  m_focus = input;
  if (before) before->Changed();
  if (input) input->Changed();
  if (before && !input) CurrentHost().EndTextInput();
}

void UserInterface::FocusNext(int step) {
  std::vector<TextInput*> inputs;
  for (const Arrangement::Entry& entry : Arrange().Widgets()) {
    auto* const input = dynamic_cast<TextInput*>(entry.widget);
    if (!input) continue;
    // Only inputs that a pointer at their centre would reach take part.
    const Vec2 center = input->Where().ToPixel(input->Where().box.Center());
    if (Pointers::ControlAt(m_arrangement, center).Get() == input) inputs.push_back(input);
  }
  if (inputs.empty()) return;
  const auto current = std::ranges::find(inputs, Focus().Get()) - inputs.begin();
  // Adding the size keeps the sum from going negative: of three inputs, one step back from the
  // first is (0 - 1 + 3) % 3 = 2, the last.
  SetFocus(inputs[(current + step + inputs.size()) % inputs.size()]);
}

}  // namespace velmo
