#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/event.h"

namespace velmo {

enum class Platform { Desktop, Android };

// The world outside the game: a window on a real clock, or a simulation of both. Main thread only.
class Host {
 public:
  virtual ~Host() = default;

  virtual Platform Kind() const = 0;

  // Waits until the next frame is due, and appends what has happened since the last.
  virtual void AwaitFrame(std::vector<HostEvent>& events) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;

  // How long the next frame waits for web requests that have been out this long on the wall clock. On a real
  // clock it never does.
  virtual double SecondsToAwaitWeb(double /*secondsOut*/) const { return 0; }

  // Seconds since some moment before the first frame; never goes back.
  virtual double MonotonicSeconds() const = 0;
  // The device's clock, which the player can set.
  virtual double UnixSeconds() const = 0;
  virtual std::uint32_t RandomSeed() const = 0;

  // In pixels.
  virtual glm::ivec2 ScreenSize() const = 0;
  virtual void AllowScreenSleep(bool allowed) = 0;

  // Text events arrive only in between. An input method puts its candidates near the caret, given in pixels
  // from the bottom left.
  virtual void BeginTextInput(Vec2 caret) = 0;
  virtual void EndTextInput() = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  // Opens the browser, for http and https only; false when the link was refused or could not be opened.
  bool OpenLink(const std::string& url);

 private:
  virtual bool OpenBrowser(const std::string& url) = 0;
};

// The host of this thread's engine.
Host& CurrentHost();

}  // namespace velmo
