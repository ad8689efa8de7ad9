#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace velmo {

// Plays a game's sound on the default audio device, if there is one. It must not outlive the game.
class Speaker {
 public:
  explicit Speaker(Audio& audio);
  Speaker(const Speaker&) = delete;
  ~Speaker();

 private:
  static void Fill(void* speaker, std::uint8_t* bytes, int size);

  Audio& m_audio;
  Mixer m_mixer;
  std::uint32_t m_device = 0;
};

}  // namespace velmo
