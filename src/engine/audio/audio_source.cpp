/*
 * Starts, pauses and stops a clip by the shared audio clock, and steers its sound through a
 * Playback that it hands to the audio output. The position comes from the clock and m_startedAt,
 * not from what has been mixed, so resuming and leaving a loop both shift m_startedAt. For output
 * and spectrum data the source decodes the clip separately, into its own Analysis.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/spectrum.h"
#include "engine/scene/fields.h"
#include "engine/service.h"

namespace velmo {

// The clip is decoded only as far as it has played, so no frame pays for a whole voice line.
struct AudioSource::Analysis {
  std::shared_ptr<const AudioClip> clip;
  std::optional<OggReader> reader;
  std::vector<float> decoded;
  std::vector<Spectrum> spectra;  // one for each size asked for
};

// Defined here, where Analysis is complete, as the unique_ptr to it needs.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Describe(FieldList& fields) {
  fields.Add("clip", clip);
  fields.Add("volume", volume);
  fields.Add("mute", mute);
  fields.Add("loop", loop);
}

void AudioSource::Play() {
  Audio& audio = Service<Audio>();
  if (IsPaused() && m_playback->clip == clip) {
    // Started at 10, paused at 14 and resumed at 20, the start moves to 16, so 4 seconds have
    // elapsed as before.
    m_startedAt += audio.Clock() - m_pausedAt;
    m_playback->state = Playback::State::Playing;
    return;
  }
  Stop();
  if (!clip || !IsLive()) return;
  m_playback = std::make_shared<Playback>(clip);
  m_startedAt = audio.Clock();
  // Gain and loop must be set before the output gets the playback, since a mixer voice takes its
  // first gain from it.
  Steer();
  if (audio.output) audio.output(m_playback);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  m_pausedAt = Service<Audio>().Clock();
  m_playback->state = Playback::State::Paused;
}

void AudioSource::Stop() {
  if (m_playback) std::exchange(m_playback, nullptr)->state = Playback::State::Stopped;
}

bool AudioSource::IsPlaying() const {
  return m_playback && !IsPaused() && (m_playback->loop || Elapsed() < m_playback->clip->Length());
}

float AudioSource::PlaybackTime() const {
  if (!IsPlaying() && !IsPaused()) return 0;
  return static_cast<float>(std::fmod(Elapsed(), m_playback->clip->Length()));
}

void AudioSource::GetOutputData(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  if (!IsPlaying()) return;
  Analysis& analysis = Analyse();
  auto end = static_cast<std::size_t>(PlaybackTime() * static_cast<float>(analysis.clip->SampleRate()));
  while (analysis.decoded.size() < end && analysis.reader->AppendFirstChannel(analysis.decoded)) {
  }
  end = std::min(end, analysis.decoded.size());
  const std::size_t count = std::min(end, samples.size());
  // The samples are aligned to the end: with 100 played and room for 256, 156 zeros come first.
  std::ranges::copy(std::span(analysis.decoded).first(end).last(count), samples.last(count).begin());
}

void AudioSource::GetSpectrumData(std::span<float> bins) {
  std::ranges::fill(bins, 0.0f);
  if (!IsPlaying() || bins.empty()) return;
  std::vector<Spectrum>& spectra = Analyse().spectra;
  const auto known = std::ranges::find(spectra, bins.size(), &Spectrum::Bins);
  Spectrum& spectrum = known == spectra.end() ? spectra.emplace_back(bins.size()) : *known;
  GetOutputData(spectrum.Samples());
  spectrum.Transform(bins);
}

void AudioSource::OnLateUpdate() {
  if (IsPlaying() || IsPaused()) Steer();
}

bool AudioSource::IsPaused() const { return m_playback && m_playback->state == Playback::State::Paused; }

double AudioSource::Elapsed() const {
  return (IsPaused() ? m_pausedAt : Service<Audio>().Clock()) - m_startedAt;
}

void AudioSource::Steer() {
  // Turned off 25 seconds into a 10-second loop, the start moves on by 20, leaving 5 seconds to
  // play. This has to come before the flag changes, or IsPlaying would already be false.
  if (m_playback->loop && !loop) m_startedAt += Elapsed() - PlaybackTime();  // this round is the last
  m_playback->loop = loop;
  m_playback->gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

AudioSource::Analysis& AudioSource::Analyse() {
  if (!m_analysis) m_analysis = std::make_unique<Analysis>();
  // Needs a playback, which the callers make sure of through IsPlaying. Another clip needs a new
  // reader and no old samples, while the spectra depend on size and are kept.
  if (m_analysis->clip != m_playback->clip) {
    m_analysis->reader.emplace(m_playback->clip->Encoded());
    m_analysis->clip = m_playback->clip;
    m_analysis->decoded.clear();
  }
  return *m_analysis;
}

}  // namespace velmo
