/*
 * Folds a frame's host events into a state that can be asked at any time during the frame.
 * BeginFrame first clears what belonged to the last frame, keeping held switches and resting
 * fingers, and then applies the events in order.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/service.h"

namespace velmo {

const InputState& Input() { return Service<InputState>(); }

void InputState::Switches::Set(int index, bool down) {
  // Repeats of a held key stop here, so wentDown is set only by a real change. A press and release
  // within one frame sets both wentDown and wentUp.
  if (held[index] == down) return;
  held[index] = down;
  (down ? wentDown : wentUp).set(index);
}

void InputState::BeginFrame(std::span<const HostEvent> events) {
  m_events = events;
  m_wheel = Vec2(0);
  m_buttons = {m_buttons.held};
  m_keys = {m_keys.held};
  std::erase_if(m_touches, [](const Touch& touch) { return touch.ended; });
  // Keeps finger and position; delta and began start afresh.
  for (Touch& touch : m_touches) touch = {touch.finger, touch.position};

  for (const HostEvent& event : events) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) Apply(*pointer);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) m_wheel += wheel->notches;
    if (const auto* key = std::get_if<KeyEvent>(&event)) m_keys.Set(static_cast<int>(key->key), key->down);
  }
}

void InputState::Apply(const PointerEvent& event) {
  using enum PointerEvent::Phase;
  if (event.pointer == PointerEvent::kMouse) {
    m_mouse = event.position;
    if (event.phase != Move) m_buttons.Set(static_cast<int>(event.button), event.phase == Down);
    return;
  }
  const auto touch = std::ranges::find_if(
      m_touches, [&](const Touch& known) { return known.finger == event.pointer && !known.ended; });
  if (touch != m_touches.end()) {
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->ended = event.phase == Up;
  } else if (event.phase == Down) {
    m_touches.push_back({.finger = event.pointer, .position = event.position, .began = true});
  }
}

}  // namespace velmo
