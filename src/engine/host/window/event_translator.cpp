/*
 * Maps single SDL events to engine events, or to nothing. Mouse and finger positions both pass
 * through ToPixels, which needs windowSize and pixelSize to be up to date before Translate is
 * called. Two things are remembered between events: which SDL finger holds which engine number,
 * and whether the window is paused, so that a change of state is reported once.
 */
#include "engine/host/window/event_translator.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

using enum PointerEvent::Phase;

// Matched by the symbol that the keyboard layout gives, not by the key's place. Several codes may
// lead to one key, as Return and the keypad's Enter do.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_e, Key::E},
    {SDLK_q, Key::Q},
    {SDLK_v, Key::V},
    {SDLK_w, Key::W},
    {SDLK_x, Key::X},
};

std::optional<HostEvent> Keyboard(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code != event.keysym.sym) continue;
    return KeyEvent{.key = key,
                    .down = event.state == SDL_PRESSED,
                    .repeat = event.repeat != 0,
                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .control = (event.keysym.mod & KMOD_CTRL) != 0};
  }
  return std::nullopt;
}

}  // namespace

std::optional<HostEvent> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // A motion event names no single button, so the left one stands in to pass Mouse's range
      // check. InputState does not look at the button of a Move.
      return Mouse(Move, event.motion.x, event.motion.y, SDL_BUTTON_LEFT);
    case SDL_MOUSEBUTTONDOWN:
      return Mouse(Down, event.button.x, event.button.y, event.button.button);
    case SDL_MOUSEBUTTONUP:
      return Mouse(Up, event.button.x, event.button.y, event.button.button);
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      return Finger(Down, event.tfinger);
    case SDL_FINGERMOTION:
      return Finger(Move, event.tfinger);
    case SDL_FINGERUP:
      return Finger(Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Keyboard(event.key);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
      return TextEvent{.text = event.edit.text, .composing = true};
    case SDL_WINDOWEVENT:
      return Window(event.window);
    case SDL_QUIT:
      return QuitEvent();
    default:
      return std::nullopt;
  }
}

std::optional<HostEvent> EventTranslator::Mouse(PointerEvent::Phase phase, int x, int y, Uint8 button) const {
  // In the order of SDL's numbers, 1 left, 2 middle and 3 right, which is not the order of
  // MouseButton. Button 3 picks kButtons[2], Right; side buttons from 4 on are dropped.
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
  if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_RIGHT) return std::nullopt;
  // With a window of 1280 x 720 units and 2560 x 1440 pixels, the point (320, 180) is a share of
  // (0.25, 0.25) and becomes (640, 1080), counted from the bottom.
  return PointerEvent{.phase = phase,
                      .position = ToPixels(Vec2(x, y) / windowSize),
                      .button = kButtons[button - SDL_BUTTON_LEFT]};
}

std::optional<HostEvent> EventTranslator::Finger(PointerEvent::Phase phase,
                                                 const SDL_TouchFingerEvent& event) {
  // SDL's finger ids are arbitrary, so each finger is given the lowest free slot as its number. If
  // fingers 0 and 1 are down and 0 lifts, the next to land becomes 0 while the other stays 1.
  // Slots are never erased, as that would renumber the fingers behind them.
  auto slot = std::ranges::find(m_fingers, std::optional(event.fingerId));
  if (slot == m_fingers.end()) {
    // A move or lift of a finger whose landing was not seen has no slot and is dropped.
    if (phase != Down) return std::nullopt;
    slot = std::ranges::find(m_fingers, std::optional<SDL_FingerID>());
    if (slot == m_fingers.end()) slot = m_fingers.emplace(slot);
  }
  *slot = phase == Up ? std::nullopt : std::optional(event.fingerId);
  // On a lift the slot is already empty here, but its index still tells which finger it was.
  return PointerEvent{phase, ToPixels({event.x, event.y}), static_cast<int>(slot - m_fingers.begin())};
}

std::optional<HostEvent> EventTranslator::Window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false);
    default:
      return std::nullopt;
  }
}

std::optional<HostEvent> EventTranslator::SetPaused(bool paused) {
  // SDL may send several of these events for one change, such as shown and then restored; only the
  // first that alters the state gets through.
  if (std::exchange(m_paused, paused) == paused) return std::nullopt;
  return PauseEvent{paused};
}

}  // namespace velmo
