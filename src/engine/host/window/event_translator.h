#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input/event.h"

namespace velmo {

// Turns SDL's events into the engine's.
class EventTranslator {
 public:
  // The window's size in SDL's units and in pixels, which differ on a dense screen.
  Vec2 windowSize{1};
  Vec2 pixelSize{1};

  // Nothing for an event that the game has no use for.
  std::optional<HostEvent> Translate(const SDL_Event& event);
  bool IsPaused() const { return m_paused; }

 private:
  std::optional<HostEvent> Mouse(PointerEvent::Phase phase, int x, int y, Uint8 button) const;
  std::optional<HostEvent> Finger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& event);
  std::optional<HostEvent> Window(const SDL_WindowEvent& event);
  std::optional<HostEvent> SetPaused(bool paused);
  // From shares of the window, counted from its top left.
  Vec2 ToPixels(Vec2 share) const { return Vec2(share.x, 1 - share.y) * pixelSize; }

  std::vector<std::optional<SDL_FingerID>> m_fingers;  // by the engine's finger number
  bool m_paused = false;
};

}  // namespace velmo
