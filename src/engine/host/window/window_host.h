#pragma once

#include <memory>

#include "engine/host/host.h"

namespace velmo {

struct WindowSettings {
  std::string title;
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
};

// A desktop window on the real clock. While it lives, its OpenGL ES 3 context is current on the thread that
// made it. No frames run while it is minimised.
class WindowHost : public Host {
 public:
  // Fails, saying why, without a display or without OpenGL ES 3.
  explicit WindowHost(const WindowSettings& settings);
  ~WindowHost() override;

  // Shows what has been drawn.
  void Present();

  Platform Kind() const override { return Platform::Desktop; }
  void AwaitFrame(std::vector<HostEvent>& events) override;
  void SetTargetFrameRate(int framesPerSecond) override;
  double MonotonicSeconds() const override;
  double UnixSeconds() const override;
  std::uint32_t RandomSeed() const override;
  glm::ivec2 ScreenSize() const override { return m_pixelSize; }
  void AllowScreenSleep(bool allowed) override;
  void BeginTextInput(Vec2 caret) override;
  void EndTextInput() override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  struct Devices;

  bool OpenBrowser(const std::string& url) override;
  void SleepUntilDue();
  void TakeEvents(std::vector<HostEvent>& events);
  void Measure();

  std::unique_ptr<Devices> m_devices;
  glm::ivec2 m_pixelSize{1};
  double m_frameSeconds = 0;  // the shortest that a frame may be
  double m_frameDueAt = 0;
  double m_lastFrameAt = 0;
};

}  // namespace velmo
