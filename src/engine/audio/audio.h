#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace velmo {

class AudioClip;

// One playing of a clip. Its source steers it from the main thread while the mixer reads it on its own.
struct Playback {
  enum class State { Playing, Paused, Stopped };

  std::shared_ptr<const AudioClip> clip;
  std::atomic<State> state = State::Playing;
  std::atomic<float> gain = 1;
  std::atomic<bool> loop = false;
};

// What the audio sources of a game share. They keep time by this clock and never by the device, so a game
// without one runs silent with the same timing.
class Audio {
 public:
  // Is given every playback as it starts.
  std::function<void(std::shared_ptr<const Playback>)> output;
  std::atomic<bool> paused = false;

  // Real seconds, without those in which the game was paused.
  double Clock() const { return m_clock; }
  void Advance(double seconds) { m_clock += paused ? 0 : seconds; }

 private:
  double m_clock = 0;
};

}  // namespace velmo
