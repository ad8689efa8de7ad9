#pragma once

#include <list>
#include <mutex>
#include <span>

#include "engine/audio/audio.h"

namespace velmo {

// Adds up playbacks, decoding and resampling each as it goes. One thread adds to it while another mixes.
class Mixer {
 public:
  explicit Mixer(int sampleRate);
  ~Mixer();

  void Add(std::shared_ptr<const Playback> playback);
  // The next stretch of sound, left and right in turn.
  void Mix(std::span<float> stereo);

 private:
  class Voice;

  int m_sampleRate;
  std::mutex m_mutex;
  std::list<Voice> m_added;   // guarded
  std::list<Voice> m_voices;  // the mixing thread's own
};

}  // namespace velmo
