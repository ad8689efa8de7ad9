#pragma once

#include <optional>
#include <span>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/host/simulated_host.h"
#include "engine/scene/scene_object.h"

namespace velmo {

struct FrameTimes {
  double medianMs = 0;
  double p99Ms = 0;
  double logicMs = 0;  // the median without drawing
};

// Plays the real game without a window, on a simulated clock that runs as fast as it can. Whatever cannot be
// done fails, saying why.
//
// A path is names joined by "/", each a visible descendant of the one before, looked for in the current page
// first; "Name#2" is the second match. Places are in pixels from the top left.
class Driver {
 public:
  // Ends the game that is running, if any. No frame runs until one is needed, so preferences that are set now
  // count as stored before the start.
  void Launch(LaunchSettings settings);
  // As if the window had been closed; false when the game could not save everything.
  bool Quit();
  bool IsRunning() const { return m_game && !m_game->IsQuitting(); }

  // Fails if the widget is hidden, off screen or covered, but first waits for a request that covers the
  // screen.
  void Tap(std::string_view path);
  void TapAt(Vec2 place);
  void Drag(Vec2 from, Vec2 to);
  void Press(Key key);
  // Taps an input and replaces its text.
  void Type(std::string_view path, std::string_view text);
  // The device's tilt in degrees and its acceleration in g, from the next frame on.
  void Move(float pitch, float g);

  // Both stop early if the game quits.
  void Wait(double seconds);
  void RunFrames(int count = 1);
  // Both fail if the time runs out first.
  void Until(std::string_view page, double seconds);
  void Until(const std::function<bool()>& condition, double seconds);

  // Empty before the first page is shown.
  std::string Page();
  void Open(std::string_view page, std::span<const int> arguments = {});
  SceneObject& Widget(std::string_view path);
  std::string Text(std::string_view path);
  bool Shown(std::string_view path);

  // Since they were last asked for: the resource paths of the clips started, and the lines of the error log.
  std::vector<std::string> Sounds() { return std::exchange(m_sounds, {}); }
  // But for the notes that a debug build frames as errors: they are the developer's, not faults.
  std::vector<std::string> Errors();

  // Draws one frame to a PNG file.
  void Shot(const std::string& file);
  // Runs frames and draws each to completion.
  FrameTimes Frames(int count);

  // Both outlive a launch.
  SimulatedHost host;
  LogRecorder log;

 protected:
  Handle<SceneObject> CurrentPage();

 private:
  void EnsureStarted();
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  // `pixel` counts from the bottom left.
  void Point(PointerEvent::Phase phase, Vec2 pixel);
  void Click(Vec2 pixel);
  void Stroke(KeyEvent event);
  Vec2 ToPixel(Vec2 place) const { return {place.x, static_cast<float>(host.screenSize.y) - place.y}; }

  std::vector<std::string> m_sounds;
  std::optional<Game> m_game;
};

}  // namespace velmo
