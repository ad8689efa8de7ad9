#include "engine/audio/mixer.h"

#include <SDL_audio.h>

#include <algorithm>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"

namespace velmo {
namespace {

constexpr std::size_t kChunk = 2048;    // samples
constexpr float kFadeSeconds = 0.005f;  // a sudden change of gain would click

}  // namespace

class Mixer::Voice {
 public:
  Voice(std::shared_ptr<const Playback> playback, int sampleRate)
      : m_playback(std::move(playback)),
        m_sampleRate(sampleRate),
        m_gain(m_playback->gain),
        m_fadeStep(1 / (kFadeSeconds * static_cast<float>(sampleRate))) {}

  // False once there will be nothing more.
  bool AddTo(std::span<float> stereo) {
    const Playback::State state = m_playback->state;
    if (state != Playback::State::Playing && (m_gain == 0 || !m_reader))
      return state == Playback::State::Paused;
    const float target = state == Playback::State::Playing ? m_playback->gain.load() : 0;

    float buffer[kChunk];
    const std::span<const float> samples = Read(std::span(buffer, stereo.size()));
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      m_gain += std::clamp(target - m_gain, -m_fadeStep, m_fadeStep);
      stereo[i] += samples[i] * m_gain;
      stereo[i + 1] += samples[i + 1] * m_gain;
    }
    return samples.size() == stereo.size();
  }

 private:
  // Opening takes long enough to be kept off the main thread.
  void Open() {
    m_reader.emplace(m_playback->clip->Encoded());
    m_stream.reset(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(m_reader->Channels()),
                                      m_reader->SampleRate(), AUDIO_F32SYS, 2, m_sampleRate));
    m_ended = !m_stream;
  }

  std::span<const float> Read(std::span<float> stereo) {
    if (!m_reader) Open();
    const int wanted = static_cast<int>(stereo.size_bytes());
    while (!m_ended && SDL_AudioStreamAvailable(m_stream.get()) < wanted) Decode();
    return stereo.first(std::max(SDL_AudioStreamGet(m_stream.get(), stereo.data(), wanted), 0) /
                        sizeof(float));
  }

  void Decode() {
    float buffer[kChunk];
    std::span<const float> samples = m_reader->Read(buffer);
    if (samples.empty() && m_playback->loop) {
      m_reader->Rewind();
      samples = m_reader->Read(buffer);
    }
    m_ended = samples.empty() ||
              SDL_AudioStreamPut(m_stream.get(), samples.data(), static_cast<int>(samples.size_bytes())) != 0;
    if (m_ended) SDL_AudioStreamFlush(m_stream.get());
  }

  std::shared_ptr<const Playback> m_playback;
  int m_sampleRate;
  float m_gain;
  float m_fadeStep;
  std::optional<OggReader> m_reader;
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> m_stream{nullptr, SDL_FreeAudioStream};
  bool m_ended = false;
};

Mixer::Mixer(int sampleRate) : m_sampleRate(sampleRate) {}

Mixer::~Mixer() = default;

void Mixer::Add(std::shared_ptr<const Playback> playback) {
  const std::scoped_lock lock(m_mutex);
  m_added.emplace_back(std::move(playback), m_sampleRate);
}

void Mixer::Mix(std::span<float> stereo) {
  {
    const std::scoped_lock lock(m_mutex);
    m_voices.splice(m_voices.end(), m_added);
  }
  std::ranges::fill(stereo, 0.0f);
  for (std::size_t done = 0; done < stereo.size(); done += kChunk) {
    const std::span<float> chunk = stereo.subspan(done, std::min(kChunk, stereo.size() - done));
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
      voice = voice->AddTo(chunk) ? std::next(voice) : m_voices.erase(voice);
    }
  }
  for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace velmo
