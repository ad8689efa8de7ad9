/*
 * Plays mixed sound through SDL. Playbacks reach the mixer through `Audio::output`, and SDL pulls
 * stereo floats out through Fill on its own audio thread.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"

namespace velmo {
namespace {

constexpr int kSampleRate = 44100;
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

Speaker::Speaker(Audio& audio) : m_audio(audio), m_mixer(kSampleRate) {
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = this};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (m_device == 0) {
    Log::Info("no audio device, so the game is silent ({})", SDL_GetError());
    return;
  }
  // Set only once a device is open and before it is unpaused, since SDL opens devices paused and
  // Fill first runs after the next line.
  m_audio.output = [this](std::shared_ptr<const Playback> playback) { m_mixer.Add(std::move(playback)); };
  SDL_PauseAudioDevice(m_device, 0);
}

Speaker::~Speaker() {
  // Closing ends the callbacks, so Fill cannot touch the mixer while it is destroyed.
  if (m_device != 0) SDL_CloseAudioDevice(m_device);
  m_audio.output = nullptr;
}

void Speaker::Fill(void* speaker, std::uint8_t* bytes, int size) {
  auto& self = *static_cast<Speaker*>(speaker);
  // The size is in bytes: 1024 frames of two floats are 8192 bytes, so 2048 samples.
  const std::span stereo(reinterpret_cast<float*>(bytes), size / sizeof(float));
  if (self.m_audio.paused) {
    std::ranges::fill(stereo, 0.0f);
  } else {
    self.m_mixer.Mix(stereo);
  }
}

}  // namespace velmo
