/*
 * Mixes playbacks into one stereo stream. Add puts a voice in a guarded list, and Mix moves the
 * new ones over to its own list, so that decoding runs without the lock. A voice pulls samples
 * through libsamplerate, which calls back into Decode for more input, and Mix drops it when AddTo
 * returns false.
 */
#include "engine/audio/mixer.h"

#include <samplerate.h>

#include <algorithm>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"

namespace velmo {
namespace {

constexpr std::size_t kChunk = 2048;    // samples
constexpr float kFadeSeconds = 0.005f;  // a sudden change of gain would click

}  // namespace

// Resamples with libsamplerate, because SDL 2's own streams click between portions and drop their tails.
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
    // A voice that stops or pauses is still mixed until its gain has faded to 0; then a paused one
    // waits unread and a stopped one goes.
    if (state != Playback::State::Playing && (m_gain == 0 || !m_reader))
      return state == Playback::State::Paused;
    const float target = state == Playback::State::Playing ? m_playback->gain.load() : 0;

    if (!m_reader) Open();
    float buffer[kChunk];
    const long wanted = std::ssize(stereo) / 2;
    const double ratio = static_cast<double>(m_sampleRate) / m_reader->SampleRate();
    const long count = src_callback_read(m_resampler.get(), ratio, wanted, buffer);
    const int channels = m_reader->Channels();
    for (long i = 0; i < count; ++i) {
      // At 48000 samples a second the step is 1/240, so a full change takes 240 samples.
      m_gain += std::clamp(target - m_gain, -m_fadeStep, m_fadeStep);
      stereo[2 * i] += buffer[channels * i] * m_gain;
      // Mono gives index i for both sides, stereo 2i and 2i + 1.
      stereo[2 * i + 1] += buffer[channels * i + channels - 1] * m_gain;
    }
    return count == wanted;
  }

 private:
  // Opening takes long enough to be kept off the main thread.
  void Open() {
    m_reader.emplace(m_playback->clip->Encoded());
    const int kind = m_reader->SampleRate() == m_sampleRate ? SRC_ZERO_ORDER_HOLD : SRC_SINC_MEDIUM_QUALITY;
    const auto decode = [](void* voice, float** samples) {
      return static_cast<Voice*>(voice)->Decode(samples);
    };
    // The resampler keeps this pointer, so a voice must not move in memory; splicing between lists
    // leaves its address as it is.
    m_resampler.reset(src_callback_new(decode, kind, m_reader->Channels(), nullptr, this));
  }

  // Gives the number of samples in each channel, which is 0 at the end.
  long Decode(float** samples) {
    std::span<float> decoded = m_reader->Read(m_decoded);
    if (decoded.empty() && m_playback->loop) {
      // Rewinding once is enough: if nothing comes after it either, 0 is returned and the voice
      // ends.
      m_reader->Rewind();
      decoded = m_reader->Read(m_decoded);
    }
    *samples = m_decoded;
    return std::ssize(decoded) / m_reader->Channels();
  }

  std::shared_ptr<const Playback> m_playback;
  int m_sampleRate;
  float m_gain;
  float m_fadeStep;
  std::optional<OggReader> m_reader;
  std::unique_ptr<SRC_STATE, SRC_STATE* (*)(SRC_STATE*)> m_resampler{nullptr, src_delete};
  // A member and no local, because libsamplerate still reads from it after Decode has returned.
  float m_decoded[kChunk];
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
  // An even kChunk keeps left and right together; 2048 floats are 1024 pairs, which fill a stereo
  // voice's buffer exactly.
  for (std::size_t done = 0; done < stereo.size(); done += kChunk) {
    const std::span<float> chunk = stereo.subspan(done, std::min(kChunk, stereo.size() - done));
    for (auto voice = m_voices.begin(); voice != m_voices.end();) {
      voice = voice->AddTo(chunk) ? std::next(voice) : m_voices.erase(voice);
    }
  }
  // Several loud voices can add up to more than full scale, so the limit is applied to the
  // finished sum.
  for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace velmo
