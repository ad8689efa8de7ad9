#pragma once

#include "engine/host/host.h"

namespace velmo {

// A host without a window, whose every frame takes exactly the same time and no time at all to wait for.
class SimulatedHost : public Host {
 public:
  // What its owner may set.
  Platform platform = Platform::Desktop;
  glm::ivec2 screenSize{1280, 720};
  double frameSeconds = 1.0 / 60;
  double unixSecondsAtStart = 1'717'243'200;  // 2024-06-01 12:00 UTC
  std::uint32_t seed = 1;
  // The clock stands still for a prompt server, so that its reply is always there in the next frame, and
  // keeps to real time for a slow one. Without this, a time-out takes no time either.
  bool waitsForWeb = true;
  // Real seconds after a request's start within which a server still counts as prompt.
  double promptSeconds = 1;

  // What the game has asked for.
  int targetFrameRate = 0;
  bool screenMaySleep = true;
  bool takingText = false;
  std::string clipboard;
  std::vector<std::string> openedLinks;

  // Arrives with the next frame.
  void Post(const HostEvent& event);

  Platform Kind() const override { return platform; }
  void AwaitFrame(std::vector<HostEvent>& events) override;
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
  double SecondsToAwaitWeb(double secondsOut) const override;
  double MonotonicSeconds() const override { return m_elapsed; }
  double UnixSeconds() const override { return unixSecondsAtStart + m_elapsed; }
  std::uint32_t RandomSeed() const override { return seed; }
  glm::ivec2 ScreenSize() const override { return screenSize; }
  void AllowScreenSleep(bool allowed) override { screenMaySleep = allowed; }
  void BeginTextInput(Vec2) override { takingText = true; }
  void EndTextInput() override { takingText = false; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

 private:
  bool OpenBrowser(const std::string& url) override;

  double m_elapsed = 0;
  std::vector<HostEvent> m_posted;
};

}  // namespace velmo
